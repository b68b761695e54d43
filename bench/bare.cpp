// The smallest Win32 program the start-up benchmark measures the programs
// against: it registers a class, creates and shows a window, writes a small
// file and ends through its message loop ("BARE.EXE hidden": the window is
// never shown).  Linked as the programs are (static), with no more than
// user32 and kernel32.
#include <windows.h>
#include <stdio.h>
#include <string.h>

static LRESULT CALLBACK BareProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR cmdline, int)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BareProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(0, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "BARE";
    if (!RegisterClassA(&wc))
        return 1;
    HWND h = CreateWindowA("BARE", "Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0,
                           hInstance, 0);
    if (!h)
        return 1;
    if (!cmdline || strcmp(cmdline, "hidden") != 0) {
        ShowWindow(h, SW_SHOWNORMAL);
        UpdateWindow(h);
    }
    FILE *f = fopen("bare.out", "wb");
    bool written = f && fputs("bare\r\n", f) >= 0;
    if (f && fclose(f) != 0)
        written = false;
    DestroyWindow(h);
    MSG msg;
    msg.wParam = 0;
    while (GetMessageA(&msg, 0, 0, 0) > 0)
        DispatchMessageA(&msg);
    return written ? (int)msg.wParam : 1;
}
