// Layout of the grid editor: column widths, origins, scroll limits, cell
// rectangles and hit tests.  Pure arithmetic over the open screen's table
// entry, kept apart from the window code so that it is tested on its own.
//
// Only one grid exists at a time, so the layout lives in module variables
// that the grid window's files (array.cpp, gridpaint.cpp, gridinput.cpp)
// set and read.
#ifndef GRIDLAYOUT_H
#define GRIDLAYOUT_H

#include "storage.h"

struct GRect {
    int left, top, right, bottom;
};

extern ScreenInfo *psi;     // the open screen's entry of SI
extern int gridscreen;      // its number
extern int txgap[MAXCONTROLS];  // column widths by field; 0 for a units column
extern int tmax;            // widest label, the label area left of the edit line
extern int nlabellines;     // most lines in any column label
extern int tytxtgap;        // height of one text line
extern int tygap;           // row height
extern int ystart1;         // top of the first visible row
extern int xstart1;         // origin of the row-number column
extern int xstart2;         // origin of the scrolling columns
extern int firstgrayed;     // 1: field 1 is a frozen description column
extern int oneunit;         // 1: one units column serves the whole grid
extern int startcol;        // field of the first scrolling data column
extern int sHPos, sVPos;    // scroll positions
extern int scrcol, scrrow;  // data columns / whole rows that fit
extern int lastcol;         // largest horizontal position; 0 when all fit
extern int Hscr, Vscr;      // 1 while a scroll bar is needed
extern int gridclientw, gridclienth;  // the grid window's client size

// Starts a layout for screen s (psi, gridscreen, positions 0).
void gridbegin(int s);

// Fields and rows of the open grid, held to the store's bounds: fields
// 0..58, rows 1..maxrows whatever the applications set in nrows.
int gridncontrols();
int gridnrows();

int isunits(int c);        // field c is a units column (kind 9); 0 outside 1..ncontrols
int colwidth(int c);       // txgap[c]; 0 outside 1..ncontrols
int cellgrayed(int c, int r);   // the field is grayed, or row r is grayed in it
int available(int c, int r);    // neither grayed nor a units column
int ischoice(int c);
int ischeck(int c);
int isnumeric(int c);      // right-aligned: not a choice column, fieldtype not 0
int arithcolumn(int c);    // header click offers row arithmetic

// Measuring the columns.  measure(text, len, ctx, &height) gives the width
// of len characters of text in the grid's font and sets the line height.
typedef int (*GridMeasure)(const char *text, int len, void *ctx, int *height);
void measurecolumns(GridMeasure measure, void *ctx);

// Frozen column, startcol, oneunit and the origins (after measuring).
void setorigins();

// After the origins: widens the label area (tmax) so that the label line of
// every column ("label (row):" on one line, with the widest row number) is
// drawn whole right-aligned before the edit line, 4 pixels from the left.
void fitlabelline(GridMeasure measure, void *ctx);
// The edit line's offset from the label area: 0 with a frozen column, else 22.
int editlineoff();

// Scroll limits.
void computelastcol();
int numcolcount(int p);                   // getnumcol without the scroll bars
void scrollranges(int n, int *hmax, int *vmax);  // sets Hscr and Vscr
void computescrrow();

GRect xytorect(int c, int r);
GRect Whereami(unsigned x, unsigned y, int *col, int *row);

// Scrolling.  Each returns 1 when the code was handled (the position then
// is the new one), 0 for a code that is ignored.
int hscrollto(int code, int thumb);
int vscrollto(int code, int thumb);

// Bringing (curcol, currow) into view: bit 1 when the horizontal position
// moved, bit 2 when the vertical one did.
int offscreenmove(int curcol, int currow);

// 1 when the cell is in the visible data area.
int cellvisible(int c, int r);

// Check box values: "T" or "Y" in either case, like the form screens.
int ischecked(const char *value);

// Scroll bar codes, the same numbers as the platform's SB_ codes.
enum { GSB_LINEUP = 0, GSB_LINEDOWN = 1, GSB_PAGEUP = 2, GSB_PAGEDOWN = 3,
       GSB_THUMBPOSITION = 4, GSB_THUMBTRACK = 5, GSB_TOP = 6, GSB_BOTTOM = 7,
       GSB_ENDSCROLL = 8 };

#endif
