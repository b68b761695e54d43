// Placeholder main window until the real start-up lands.
#include "fe.h"

BOOL FeStart(HINSTANCE, HINSTANCE, const char *, int) { return TRUE; }
void FeProcessMessage(MSG *msg)
{
    TranslateMessage(msg);
    DispatchMessageA(msg);
}
int FeMessageLoop()
{
    MSG msg;
    while (GetMessageA(&msg, 0, 0, 0) > 0)
        FeProcessMessage(&msg);
    return 0;
}
