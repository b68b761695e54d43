// The programs' entry point.
#include "fe.h"

// Starts the framework, returning any nonzero failure code, then runs the message loop.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    int failed = FeStart(hInstance, hPrevInstance, lpszCmdLine, nCmdShow);
    if (failed)
        return failed;
    return FeMessageLoop();
}
