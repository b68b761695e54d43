// The test program's grid screens: 8 with a frozen first column, 9 with a
// units column and a grayed column, 10 taller and wider than the window
// with one units column for the whole grid, 11 a grid of one row.
#include "gridscreens.h"

#include "display.h"
#include "storage.h"

std::function<void(HWND, int, int, int, int)> onWarning_Screen;

namespace {
void Choices(int s, int c, std::initializer_list<const char *> texts)
{
    Freelist(&SI[s].CI[c].combolist);
    for (const char *t : texts)
        addtolist(&SI[s].CI[c].combolist, t, SI[s].CI[c].length);
}
}  // namespace

void GridScreensInit()
{
    Choices(8, 3, {"Residential", "Commercial", "Open"});
    GrayField(0, 8, 1);     // the element names: a frozen description column
    GrayCell(8, 2, 3);      // one cell of the area column
    GrayCell(8, 5, 1);      // rows 1 and 2 of the count column
    GrayCell(8, 5, 2);
    Choices(9, 2, {"ft", "m"});
    GrayField(0, 9, 4);     // the flow column
    Choices(10, 1, {"cfs", "cms"});
    GrayCell(10, 3, 2);
    GrayCell(11, 1, 1);     // the only row's first cell
}
