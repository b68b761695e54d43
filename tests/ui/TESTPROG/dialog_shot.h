// A picture of a modal dialog's client area for a person to look at, taken
// from inside the dialog's own modal loop.
#ifndef DIALOG_SHOT_H
#define DIALOG_SHOT_H

#include <windows.h>
#include <stdio.h>

#include <string>

// A picture of the dialog's client area, into the folder "screenshots"
// beside the test program.  (The harness's picture of the whole window,
// from its window DC, overflows Wine's stack for this dialog.)
inline void DialogShot(HWND dlg, const char *name)
{
    // A modal dialog without WS_VISIBLE is shown when its loop first idles.
    if (!IsWindowVisible(dlg))
        ShowWindow(dlg, SW_SHOW);
    RedrawWindow(dlg, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r;
    GetClientRect(dlg, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    HDC wdc = GetDC(dlg);
    HDC mem = CreateCompatibleDC(wdc);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void *bits = 0;
    HBITMAP bmp = CreateDIBSection(wdc, &bi, DIB_RGB_COLORS, &bits, 0, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, wdc, 0, 0, SRCCOPY);
    GdiFlush();
    char exe[MAX_PATH];
    GetModuleFileNameA(0, exe, sizeof exe);
    std::string dir = exe;
    dir = dir.substr(0, dir.find_last_of("\\/")) + "\\screenshots";
    CreateDirectoryA(dir.c_str(), 0);
    FILE *f = fopen((dir + "\\" + name + ".bmp").c_str(), "wb");
    if (f) {
        int stride = (w * 3 + 3) & ~3;
        BITMAPFILEHEADER fh = {};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
        fh.bfSize = fh.bfOffBits + stride * h;
        fwrite(&fh, sizeof fh, 1, f);
        fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        fwrite(bits, stride, h, f);
        fclose(f);
    }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(dlg, wdc);
}

#endif
