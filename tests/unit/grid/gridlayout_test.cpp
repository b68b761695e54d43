// Grid layout: column measuring, scroll limits, cell rectangles and hit
// tests over the four cases of frozen column and units column, worked out
// by hand from the layout rules (ad = 50, 60, 24, 20, 2, 2).
#include "gridlayout.h"

#include <gtest/gtest.h>
#include <string.h>

namespace {

const int S = 5;

struct Col {
    short kind, type, length, grayed;
    int width;  // txgap
};

// A grid of the given columns; widths are set directly, one label line.
void Grid(std::initializer_list<Col> cols, int clientw, int clienth = 160, int nrows = 10)
{
    ad = {50, 60, 24, 20, 2, 2};
    memset(&SI[S], 0, sizeof SI[S]);
    SI[S].ncontrols = (short)cols.size();
    SI[S].nrows = SI[S].maxrows = (short)nrows;
    SI[S].arithok = 1;
    SI[S].curinst = 1;
    gridbegin(S);
    int c = 1;
    for (const Col &k : cols) {
        SI[S].CI[c].controltype = k.kind;
        SI[S].CI[c].fieldtype = k.type;
        SI[S].CI[c].length = k.length;
        SI[S].CI[c].grayed = k.grayed;
        txgap[c] = k.width;
        c++;
    }
    nlabellines = 1;
    tytxtgap = 16;
    tygap = 20;
    ystart1 = 60;
    gridclientw = clientw;
    gridclienth = clienth;
    setorigins();
    computescrrow();
    computelastcol();
    scrcol = numcolcount(1);
}

const Col E = {1, 1, 5, 0, 60};      // numeric edit column, 60 wide
const Col T = {1, 0, 5, 0, 60};      // text column
const Col U = {9, 0, 8, 0, 0};       // units column
const Col F = {1, 0, 8, 1, 100};     // grayed field 1: the frozen column

enum Case { PLAIN, FROZEN, ONEUNIT, FROZENUNIT };

void Build(Case k)
{
    switch (k) {
    case PLAIN: Grid({E, E, E, E, E, E}, 300); break;
    case FROZEN: Grid({F, E, E, E, E, E}, 300); break;
    case ONEUNIT: Grid({U, E, E, E, E, E}, 300); break;
    case FROZENUNIT: Grid({F, U, E, E, E, E}, 300); break;
    }
}

}  // namespace

TEST(GridLayout, OriginsAndLimitsOfTheFourCases)
{
    struct Row {
        Case k;
        int firstgrayed, oneunit, startcol, xstart1, xstart2, lastcol, scrcol;
    } rows[] = {
        {PLAIN, 0, 0, 1, 50, 50, 2, 4},
        {FROZEN, 1, 0, 2, -2, 98, 2, 3},
        {ONEUNIT, 0, 1, 2, 50, 50, 1, 4},
        {FROZENUNIT, 1, 1, 3, -2, 98, 1, 3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.k);
        Build(r.k);
        EXPECT_EQ(r.firstgrayed, firstgrayed);
        EXPECT_EQ(r.oneunit, oneunit);
        EXPECT_EQ(r.startcol, startcol);
        EXPECT_EQ(r.xstart1, xstart1);
        EXPECT_EQ(r.xstart2, xstart2);
        EXPECT_EQ(r.lastcol, lastcol);
        EXPECT_EQ(r.scrcol, scrcol);
        EXPECT_EQ(5, scrrow);
    }
}

TEST(GridLayout, CellRectangles)
{
    struct Row {
        Case k;
        int hpos, vpos, c, r;
        int left, top, right, bottom;
    } rows[] = {
        {PLAIN, 0, 0, 1, 1, 52, 59, 112, 79},
        {PLAIN, 0, 0, 3, 2, 172, 79, 232, 99},
        {PLAIN, 0, 0, 2, 0, 112, 39, 172, 59},    // header band
        {PLAIN, 2, 0, 3, 1, 52, 59, 112, 79},     // first visible after scrolling
        {PLAIN, 2, 0, 1, 1, -68, 59, -8, 79},     // scrolled off to the left
        {PLAIN, 0, 3, 1, 4, 52, 59, 112, 79},     // first visible row
        {FROZEN, 0, 0, 1, 1, 0, 59, 100, 79},
        {FROZEN, 0, 0, 2, 1, 100, 59, 160, 79},
        {FROZEN, 0, 0, 3, 1, 160, 59, 220, 79},
        {FROZEN, 1, 0, 2, 1, 0, 59, 100, 79},     // position 1 + sHPos draws the frozen column
        {FROZEN, 1, 0, 3, 1, 100, 59, 160, 79},
        {ONEUNIT, 0, 0, 2, 1, 52, 59, 112, 79},
        {ONEUNIT, 0, 0, 3, 1, 112, 59, 172, 79},
        {FROZENUNIT, 0, 0, 3, 1, 100, 59, 160, 79},
        {FROZENUNIT, 1, 0, 4, 1, 100, 59, 160, 79},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "case " << r.k << " hpos " << r.hpos << " cell " << r.c << "," << r.r);
        Build(r.k);
        sHPos = r.hpos;
        sVPos = r.vpos;
        GRect g = xytorect(r.c, r.r);
        EXPECT_EQ(r.left, g.left);
        EXPECT_EQ(r.top, g.top);
        EXPECT_EQ(r.right, g.right);
        EXPECT_EQ(r.bottom, g.bottom);
    }
}

TEST(GridLayout, RectanglesStayWithinSixteenBits)
{
    Grid({E, E}, 300, 160, 2000);
    sVPos = 0;
    GRect g = xytorect(1, 1999);
    EXPECT_EQ(5000, g.top);
    EXPECT_EQ(5000, g.bottom);
    sVPos = 1990;
    g = xytorect(1, 1);
    EXPECT_EQ(-5000, g.top);
}

TEST(GridLayout, HitTests)
{
    struct Row {
        Case k;
        int insrowok, hpos, vpos;
        unsigned x, y;
        int col, row;
    } rows[] = {
        {PLAIN, 0, 0, 0, 60, 65, 1, 1},
        {PLAIN, 0, 0, 0, 200, 105, 3, 3},
        {PLAIN, 0, 0, 0, 10, 65, 1, 1},       // row numbers without insertion: the first column
        {PLAIN, 1, 0, 0, 10, 65, -1, 1},      // row-number button
        {PLAIN, 1, 0, 0, 10, 45, -1, -1},     // corner above the row numbers
        {PLAIN, 0, 0, 0, 60, 45, 1, -1},      // header of a numeric column: arithmetic
        {PLAIN, 0, 0, 0, 60, 10, 1, 1},       // above the header: nearest cell
        {PLAIN, 0, 0, 0, 290, 65, 4, 1},
        {PLAIN, 0, 0, 0, 5000, 65, 6, 1},     // right of everything: the last column
        {PLAIN, 0, 0, 0, 60, 500, 1, 10},     // below the last row
        {PLAIN, 0, 0, 3, 60, 65, 1, 4},
        {PLAIN, 0, 2, 0, 60, 65, 3, 1},
        {PLAIN, 0, 0, 0, 60, 65535, 1, 10},   // a point above the window (negative y) as unsigned
        {FROZEN, 0, 0, 0, 50, 65, 2, 1},      // in the frozen column: the first scrolling column
        {FROZEN, 1, 0, 0, 50, 65, -1, 1},     // ... or its row button when rows may be inserted
        {FROZEN, 0, 0, 0, 120, 65, 2, 1},
        {FROZEN, 0, 0, 0, 170, 65, 3, 1},
        {ONEUNIT, 0, 0, 0, 60, 65, 2, 1},
        {ONEUNIT, 0, 0, 0, 50, 65, 2, 1},     // edge of the hidden units column
        {FROZENUNIT, 0, 0, 0, 120, 65, 3, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "case " << r.k << " at " << r.x << "," << r.y);
        Build(r.k);
        SI[S].insrowok = (unsigned char)r.insrowok;
        sHPos = r.hpos;
        sVPos = r.vpos;
        scrcol = numcolcount(sHPos + 1);
        int c = 0, row = 0;
        Whereami(r.x, r.y, &c, &row);
        EXPECT_EQ(r.col, c);
        EXPECT_EQ(r.row, row);
    }
}

TEST(GridLayout, HeaderClicksCountAsCellsWithoutArithmetic)
{
    Grid({T, E, {1, 3, 5, 0, 60}, {1, 1, 5, 1, 60}}, 400);
    struct Row { unsigned x; int col, row; } rows[] = {
        {60, 1, 1},    // text column
        {120, 2, -1},  // numeric column
        {180, 3, 1},   // fieldtype 3
        {240, 4, 1},   // grayed column
        {390, 4, 1},   // right of the last column
    };
    for (const Row &r : rows) {
        int c, row;
        Whereami(r.x, 45, &c, &row);
        EXPECT_EQ(r.col, c) << r.x;
        EXPECT_EQ(r.row, row) << r.x;
    }
    SI[S].arithok = 0;
    int c, row;
    Whereami(120, 45, &c, &row);
    EXPECT_EQ(1, row);
}

TEST(GridLayout, VisibleColumnsAndScrollRanges)
{
    Build(PLAIN);
    EXPECT_EQ(4, numcolcount(3));
    int hmax, vmax;
    scrollranges(4, &hmax, &vmax);
    EXPECT_EQ(1, Hscr);
    EXPECT_EQ(2, hmax);
    EXPECT_EQ(1, Vscr);
    EXPECT_EQ(5, vmax);

    // Everything fits: no bars, and the position never leaves 0.
    Grid({E, E, E, E, E, E}, 1000, 1000);
    EXPECT_EQ(0, lastcol);
    EXPECT_EQ(6, scrcol);
    scrollranges(scrcol, &hmax, &vmax);
    EXPECT_EQ(0, Hscr);
    EXPECT_EQ(0, Vscr);
    EXPECT_EQ(0, hmax);
    EXPECT_EQ(0, vmax);
    EXPECT_EQ(1, hscrollto(GSB_LINEDOWN, 0));
    EXPECT_EQ(0, sHPos);
    hscrollto(GSB_PAGEDOWN, 0);
    EXPECT_EQ(0, sHPos);

    // Frozen grid scrolled onto a units column that would be the last counted.
    Grid({F, E, E, U, E, E}, 148);
    EXPECT_EQ(0, numcolcount(3));
}

TEST(GridLayout, HorizontalScrollingPassesOverUnits)
{
    Grid({E, U, E, E, E, E}, 150);
    EXPECT_EQ(5, lastcol);
    EXPECT_EQ(2, scrcol);
    struct Row { int from, code, thumb, to; } rows[] = {
        {0, GSB_LINEDOWN, 0, 2},       // skips the units column 2
        {2, GSB_LINEUP, 0, 0},
        {3, GSB_LINEUP, 0, 2},
        {0, GSB_THUMBPOSITION, 1, 2},  // a thumb on the units column moves past it
        {0, GSB_PAGEDOWN, 0, 2},
        {5, GSB_LINEDOWN, 0, 5},       // never past lastcol
        {4, GSB_PAGEUP, 0, 3},
        {0, GSB_LINEUP, 0, 0},
    };
    for (const Row &r : rows) {
        sHPos = r.from;
        scrcol = numcolcount(sHPos + 1);
        EXPECT_EQ(1, hscrollto(r.code, r.thumb));
        EXPECT_EQ(r.to, sHPos) << "from " << r.from << " code " << r.code;
    }
    EXPECT_EQ(0, hscrollto(GSB_THUMBTRACK, 3));  // ignored
    EXPECT_EQ(0, hscrollto(GSB_TOP, 0));
}

TEST(GridLayout, VerticalScrolling)
{
    Build(PLAIN);  // 10 rows, 5 fit
    struct Row { int from, code, thumb, to; } rows[] = {
        {5, GSB_LINEDOWN, 0, 5}, {4, GSB_LINEDOWN, 0, 5}, {0, GSB_LINEUP, 0, 0},
        {0, GSB_PAGEDOWN, 0, 5}, {3, GSB_PAGEDOWN, 0, 5}, {3, GSB_PAGEUP, 0, 0},
        {0, GSB_THUMBPOSITION, 4, 4}, {2, GSB_ENDSCROLL, 0, 2},
    };
    for (const Row &r : rows) {
        sVPos = r.from;
        EXPECT_EQ(1, vscrollto(r.code, r.thumb));
        EXPECT_EQ(r.to, sVPos) << "from " << r.from << " code " << r.code;
    }
    EXPECT_EQ(0, vscrollto(GSB_THUMBTRACK, 2));
}

TEST(GridLayout, BringingTheCurrentCellIntoView)
{
    Build(PLAIN);
    EXPECT_EQ(1, offscreenmove(6, 1));
    EXPECT_EQ(2, sHPos);
    EXPECT_EQ(2, offscreenmove(6, 8));
    EXPECT_EQ(3, sVPos);
    EXPECT_EQ(0, offscreenmove(5, 6));
    EXPECT_EQ(3, offscreenmove(1, 2));
    EXPECT_EQ(0, sHPos);
    EXPECT_EQ(1, sVPos);

    // With a units column in the way the first visible column is never it.
    Grid({E, U, E, E, E, E}, 150);
    offscreenmove(4, 1);
    EXPECT_FALSE(isunits(sHPos + startcol));
    EXPECT_GE(scrcol + startcol - 1 + sHPos, 4);
}

namespace {
int Measure8(const char *, int len, void *, int *height)
{
    *height = 16;
    return 8 * len;
}

void SetLabel(int c, const char *text)
{
    SI[S].CI[c].label = MemAllocText(text);
}
}  // namespace

TEST(GridLayout, MeasuringColumnsFromLabelsAndLengths)
{
    ad = {50, 60, 24, 20, 2, 2};
    memset(&SI[S], 0, sizeof SI[S]);
    SI[S].ncontrols = 5;
    SI[S].nrows = SI[S].maxrows = 3;
    gridbegin(S);
    SI[S].CI[1] = {1, 1, 5, 0, 0, 0, 0, 0, 0, 0};
    SI[S].CI[2] = {1, 0, 10, 0, 0, 0, 0, 0, 0, 0};
    SI[S].CI[3] = {1, 3, 40, 0, 0, 0, 0, 0, 0, 0};
    SI[S].CI[4] = {9, 0, 8, 0, 0, 0, 0, 0, 0, 0};
    SI[S].CI[5] = {3, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    SetLabel(1, "Flow");
    SetLabel(2, "Name");
    SetLabel(3, "Description\nof the row\nthird");
    SetLabel(4, "Units");
    measurecolumns(Measure8, 0);
    EXPECT_EQ(42, txgap[1]);   // label 4 x 8 + 10 over five "0"
    EXPECT_EQ(80, txgap[2]);   // ten "M"
    EXPECT_EQ(98, txgap[3]);   // fieldtype 3: its widest label line + 10, whatever its length
    EXPECT_EQ(0, txgap[4]);    // units take no width
    EXPECT_EQ(24, txgap[5]);   // never narrower than xgap
    EXPECT_EQ(98, tmax);
    EXPECT_EQ(3, nlabellines);
    EXPECT_EQ(16, tytxtgap);
    EXPECT_EQ(92, ystart1);    // three label lines: 2 x 16 lower

    // The header band grows with the label lines; rows move down as much.
    setorigins();
    GRect h = xytorect(1, 0), r1 = xytorect(1, 1);
    EXPECT_EQ(39, h.top);
    EXPECT_EQ(91, h.bottom);
    EXPECT_EQ(91, r1.top);
    EXPECT_EQ(111, r1.bottom);
    for (int c = 1; c <= 4; c++)
        MemFree(SI[S].CI[c].label);
}

TEST(GridLayout, BoundsOfTheOpenScreen)
{
    Grid({E, E}, 300, 160, 10);
    SI[S].nrows = 50;   // an application set more rows than the store holds
    EXPECT_EQ(10, gridnrows());
    SI[S].nrows = 0;
    EXPECT_EQ(1, gridnrows());
    SI[S].ncontrols = 90;
    EXPECT_EQ(58, gridncontrols());
    SI[S].ncontrols = 2;
    EXPECT_EQ(0, colwidth(0));
    EXPECT_EQ(0, colwidth(3));
    EXPECT_FALSE(isunits(-1));
}

TEST(GridLayout, CheckBoxValues)
{
    for (const char *v : {"T", "t", "Y", "y"})
        EXPECT_TRUE(ischecked(v)) << v;
    for (const char *v : {"F", "", "TRUE", "N", "yes", " T"})
        EXPECT_FALSE(ischecked(v)) << v;
}
