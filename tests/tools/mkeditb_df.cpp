// window-free: writes EDITB's defaults file, and the sample saved input,
// with the framework's own saved input writer.  Both route the sample storm
// through a small sewer: inlets 10 and 20, two circular conduits, manholes;
// the element grid has room for 100 elements.
//   - the defaults take the runoff interface file EDITA001.int (two
//     pollutants, SS and BOD);
//   - the sample input takes the hydrograph program's STORM.hp set and
//     prints the outfall's hydrograph and the conduits' depths.
//
//   tool_mkeditb_df <EDITB.INI> <EDITB.DF> [<sample input>]
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "editbrules.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"
#include "storefill.h"

namespace {

// Every row of a grid column the same value.
void Column(int s, int c, int rows, const char *v)
{
    for (int r = 1; r <= rows; r++) {
        char buf[256];
        snprintf(buf, sizeof buf, "%s", v);
        SetArrayField(s, c, 1, r, buf);
    }
    if (SI[s].nrows < rows)
        SI[s].nrows = (short)rows;
}

// A selection of a list screen.
void Select(int s, std::initializer_list<const char *> rows)
{
    int r = 1;
    for (const char *v : rows) {
        char buf[256];
        snprintf(buf, sizeof buf, "%s", v);
        SetArrayField(s, 1, 1, r++, buf);
    }
    SI[s].nrows = (short)(r - 1);
}

void Clear()
{
    FreeDataStorage();
    for (int s = 1; s <= numofscreens; s++) {
        SI[s].totalinst = 1;
        SI[s].curinst = 1;
        if (SI[s].screentype == 0)
            SI[s].nrows = 0;
    }
    // The month and day names, as the program stores them at start-up.
    EditbFixedLists();
    SI[6].nrows = 12;
    SI[7].nrows = 7;
}

// The values both files share: the sewer, its pollutants' particle data
// (none: gravity 1), no infiltration, no dry-weather flow.
void Common(const char *description, const char *inflow)
{
    Form(1, {description, inflow, "0", "0.0000141", "25", "05/14/91", "0", "48", "4", "900", "0.0001"});
    // Elements: number, three upstream elements, TYPE, then length, GEOM1,
    // slope, Manning's n, GEOM2, barrels, GEOM3.
    Row(3, 1, {"10", "", "", "", "Manhole", "0", "0", "0", "0", "0", "0", "0"});
    Row(3, 2, {"20", "", "", "", "Manhole", "0", "0", "0", "0", "0", "0", "0"});
    Row(3, 3, {"100", "10", "", "", "Circular", "500", "2.0", "0.005", "0.013", "0", "1", "0"});
    Row(3, 4, {"30", "100", "20", "", "Manhole", "0", "0", "0", "0", "0", "0", "0"});
    Row(3, 5, {"200", "30", "", "", "Circular", "800", "2.5", "0.004", "0.013", "0", "1", "0"});
    Row(3, 6, {"40", "200", "", "", "Manhole", "0", "0", "0", "0", "0", "0", "0"});
    // The element grid has as many rows as the deck writer scans, so that a
    // whole sewer system fits (no program adds grid rows).
    SI[3].nrows = 100;
    Form(5, {"0", "0", "0", "0", "0", "0", "0", "0"});
    Column(6, 2, 12, "0");
    for (int c = 2; c <= 4; c++)
        Column(7, c, 7, "1.0");
    for (int c = 1; c <= 4; c++)
        Column(8, c, 24, "1.0");
    Form(9, {"1", "0", "1", "0", "0", "0", "F"});
    Form(10, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    Row(11, 1, {"", "", "", ""});
    Row(12, 1, {"1", "30", "Single-F R", "Metered", "Thousand gal/mo", "No", "0", "0", "0", "0", "0", "0", "0",
                "0", "0", "0", "0", "0", "0"});
    Form(13, {"F", "F", "1"});
}

void Pollutant(int row, const char *name, const char *unit, const char *type)
{
    Row(4, row, {name, unit, type, "0", "1.0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
}

bool Write(const char *path)
{
    if (Savefile(path) != 0) {
        fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: %s <EDITB.INI> <EDITB.DF> [<sample input>]\n", argv[0]);
        return 2;
    }
    snprintf(inifilename, sizeof inifilename, "%s", argv[1]);
    initarraydef(0);
    if (numofscreens != 17) {
        fprintf(stderr, "%s: expected 17 screens, found %d\n", argv[1], numofscreens);
        return 1;
    }

    // The defaults: the runoff interface file, both of its pollutants; no
    // hydrograph transferred, no depths printed.
    Clear();
    Common("Transport of the sample runoff results", "EDITA001.int");
    Form(2, {"F", "F", "F", "", "T", "F", "2"});
    Pollutant(1, "SS", "", "");
    Pollutant(2, "BOD", "", "");
    if (!Write(argv[2]))
        return 1;
    if (argc == 3)
        return 0;

    // The sample input: the hydrograph program's files, whose pollutant list
    // fills the pollutant grid; the outfall's hydrograph is transferred and
    // the conduits' depths printed.
    Clear();
    Common("Transport of the sample hydrographs (FLOMA)", "STORM.hp");
    Form(2, {"F", "F", "F", "", "T", "F", ""});
    Pollutant(1, "SS", "mg/l", "0");
    Pollutant(2, "BOD", "mg/l", "0");
    Select(14, {"40"});
    Select(17, {"100", "200"});
    return Write(argv[3]) ? 0 : 1;
}
