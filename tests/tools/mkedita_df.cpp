// window-free: writes EDITA's defaults file with the framework's own saved
// input writer: a small single-event runoff run with two subcatchments, on
// rain gages 1 and 2 of the sample storm STORM.MET, and two channels.  The
// grids whose rows are not set from a count (9, 11 and 20) have as many rows
// as the deck writer scans, so that a whole drainage system fits.
//
//   tool_mkedita_df <EDITA.INI> <EDITA.DF>
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"
#include "storefill.h"

namespace {

void Rows(int s, int n)
{
    SI[s].nrows = (short)n;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s <EDITA.INI> <EDITA.DF>\n", argv[0]);
        return 2;
    }
    snprintf(inifilename, sizeof inifilename, "%s", argv[1]);
    initarraydef(0);
    if (numofscreens != 23) {
        fprintf(stderr, "%s: expected 23 screens, found %d\n", argv[1], numofscreens);
        return 1;
    }
    for (int s = 1; s <= numofscreens; s++) {
        SI[s].totalinst = 1;
        SI[s].curinst = 1;
        if (SI[s].screentype == 0)
            Rows(s, 0);
    }

    Form(1, {"Single-event runoff run", "STORM.MET", "10", "0", "05/14/91", "12", "Hours",
             "300", "900", "3600"});
    // No groundwater, no quality, snowmelt not simulated, default evaporation,
    // U.S. units.
    Form(2, {"F", "F", "", "T", "F", "F", "", "F", "T", "", "T", "F"});
    Form(3, {"500", "0.25", "0.25", "0.25", "34", "1.0", "0.5", "0.6", "40", "0"});
    for (int r = 1; r <= 10; r++) {
        char v[16];
        snprintf(v, sizeof v, "%.1f", r / 10.0);
        Row(4, r, {v});
        Row(5, r, {v});
    }
    Form(6, {"1", "1", "5", "0", "1", "F", "0", "0", "F", "0", "120", "270"});
    Row(7, 1, {"TSS", "mg/l", "mg/l", "Power-linear", "Power-Exp", "F(area)", "No", "10", "1",
               "0.5", "0", "0", "1", "2", "0", "0", "0"});
    Row(8, 1, {"RESID", "Power-linear", "F(area)", "100", "1", "10", "30", "0.5", "5"});
    Row(9, 1, {"", "", ""});
    Rows(9, 100);
    Row(10, 1, {"0"});
    // A trapezoidal channel to inlet 100, and a circular pipe into it.
    Row(11, 1, {"10", "100", "Trapezoidal", "5", "500", "0.001", "1", "1", "0.015", "3", "0",
                "B N weir", "0", "0", "0"});
    Row(11, 2, {"20", "10", "Circular", "2", "400", "0.002", "0", "0", "0.013", "0", "0",
                "B N weir", "0", "0", "0"});
    Rows(11, 100);
    Form(12, {"2", "Horton", "0.00115", "25"});
    Row(13, 1, {"1", "1", "10", "500", "10", "30", "0.01", "0.013", "0.25", "0.062",
                "0.184", "3.0", "0.52", "0.00115"});
    Row(13, 2, {"2", "2", "20", "400", "8", "45", "0.01", "0.013", "0.25", "0.062",
                "0.184", "3.0", "0.52", "0.00115"});
    for (int r = 1; r <= 2; r++) {
        const char *n = r == 1 ? "1" : "2";
        Row(14, r, {n, "", "No", "Yes"});
        Row(15, r, {n, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        Row(16, r, {n, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.5", "0.5", "0.5",
                    "0.5", "0.5"});
        Row(17, r, {n, "", "", "", "", ""});
        Row(18, r, {n, "RESID", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    }
    // Print all input data, daily totals, plots, statistical summary only.
    Form(19, {"", "T", "F", "F", "F", "F", "F", "F", "", "F", "F", "T", "T", "", "T", "F", "F", ""});
    Row(20, 1, {"", ""});
    Rows(20, 100);
    // The print lists 21 to 23 start empty.

    if (Savefile(argv[2]) != 0) {
        fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
