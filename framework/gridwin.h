// The grid window's own state and the operations shared by its three files:
// array.cpp (window procedure, edit line, storing), gridpaint.cpp (drawing
// and scrolling) and gridinput.cpp (keys, mouse and selection).  Only they
// include it; the layout arithmetic is gridlayout.h.
#ifndef GRIDWIN_H
#define GRIDWIN_H

#include "gridlayout.h"
#include "wintypes.h"

#include <string>
#include <vector>

// The open grid; only one grid window exists at a time.
struct GridWindow {
    int curcol = 1, currow = 1;  // the current cell
    int cselx = 1, csely = 1;    // the other corner of the selection
    int oldcol = 1, oldrow = 1;  // the cell current before the last move
    int shiftdown = 0, ctldown = 0, mbdown = 0;
    std::vector<std::vector<std::string>> tarray;  // snapshot by field, for Restore
    HWND hEditWnd = 0, hUnitsWnd = 0, hGridWnd = 0;
    int baseY = 16;       // dialog base height of the system font
    int touched = 0;      // the user changed the check box or choice of the edit line
    int warnpending = 0;  // Warning_Screen not yet called for the current cell
    int sizedepth = 0;    // depth of nested WM_SIZE
    HMODULE hGridTap = 0;  // the key-forwarding library and its hook
    HHOOK hArrayHook = 0;
    // Drawing objects, alive during one paint.
    HPEN hwhitepen = 0, hgraypen = 0, hltgraypen = 0, hblackpen = 0;
    HFONT symfont = 0;
};
extern GridWindow Grid;

// The edit line's places are pixel sums put through the dialog-unit
// conversion of the 8 x 16 system font, truncating at every step, which
// keeps them beside the label drawn in pixels whatever the platform's
// base units are.
const int kBaseX = 8, kBaseY = 16;
inline int DX(int a) { return ((a) / 2) * kBaseX / 4; }
inline int DY(int h) { return ((h) / 2) * kBaseY / 8; }

inline RECT torect(GRect g)
{
    RECT r = {g.left, g.top, g.right, g.bottom};
    return r;
}

// array.cpp: the store and the edit line.
int gridinst();  // the open screen's current instance, at least 1
void cellvalue(int c, int r, char *buf);  // buf holds MAXVALUE + 1
void labeltext(int c, char *buf, int size, int blanks);
void refocus();
void restorefocus();
void gettext(HWND hwnd);
// `entered`: the current cell is entered anew, so Warning_Screen is due for
// it; a rebuild after the cell's values changed under it keeps what was due.
void settext(HWND hwnd, bool entered = true);
void graycell(HWND hwnd, int c, int r);
std::vector<std::string> cellvalues();
void changedcellrules(HWND hwnd, const std::vector<std::string> &before);

// gridpaint.cpp: drawing, scroll bars and the window's size.
void clientsize(HWND hwnd);
int getnumcol(HWND hwnd, int p);
void ifoffscreen(HWND hwnd);
void paintgrid(HWND hwnd);
void sizegrid(HWND hwnd);
void hscroll(HWND hwnd, int code, int thumb);
void vscroll(HWND hwnd, int code, int thumb);

// gridinput.cpp: the selection, keys and mouse.
bool spanrect(int c1, int r1, int c2, int r2, RECT *out);
bool hasselection();
void readmodifiers();
void keydown(HWND hwnd, int key);
void gotofield(HWND hwnd, int c, int r);
void lbuttondown(HWND hwnd, WPARAM wParam, LPARAM lParam);
void mousemove(HWND hwnd, LPARAM lParam);
void doubleclick(HWND hwnd, LPARAM lParam);

#endif
