// Row insertion and deletion on the test program's grid screens.
#include "gridtools.h"

#include "storage.h"

void GridToolsInit()
{
    for (int s = 1; s <= numofscreens && s < MAXSCREENS; s++)
        if (SI[s].screentype == 0)
            SI[s].insrowok = 1;
}
