// The programs' entry point.
#include "fe.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    if (!FeStart(hInstance, hPrevInstance, lpszCmdLine, nCmdShow))
        return 0;
    return FeMessageLoop();
}
