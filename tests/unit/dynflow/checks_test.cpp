// The editor's own field and screen checks: the inlet file and its
// companions, the unit systems, the outfall, the list sizes, the required
// choices, the simulation period and the inlets against the junctions.
#include "editd_fixture.h"

#include "../tools/intdesc.h"

#include <functional>
#include <map>
#include <vector>

namespace {

// A saved input of the hydrograph program: units on lines 3 and 4, the
// inlet ids in column 1 of screen 2, the series' hours in column 1 of
// screen 4.
std::string Floma(const char *us, const char *metric, const std::vector<std::string> &ids,
                  const std::vector<std::string> &hours)
{
    std::string t = std::string("1 4 1 run\r\n\r\n") + us + "\r\n" + metric + "\r\n";
    t += "2 1 1 " + std::to_string(ids.size()) + " ";
    for (const std::string &id : ids)
        t += id + "\r\n";
    t += "3 1 1 1 \r\n4 1 1 " + std::to_string(hours.size()) + " ";
    for (const std::string &h : hours)
        t += h + "\r\n";
    return t + "5 1 1 1 \r\n\x1a";
}

// The runoff editor's saved input as far as its unit lines 21 and 22.
std::string RunoffInput(const char *us, const char *metric)
{
    std::string t = "1 10 1 run\r\n";
    for (int i = 2; i <= 10; i++)
        t += "\r\n";
    t += "2 12 1 F\r\n";
    for (int i = 2; i <= 10; i++)
        t += "\r\n";
    return t + us + "\r\n" + metric + "\r\n\x1a";
}

std::string Interface(const char *locations)
{
    std::string error;
    std::string bytes = IntBytesOf(std::string("locations ") + locations + "\nstep 91134 0 300 1\n", &error);
    EXPECT_EQ(error, "");
    return bytes;
}

// Junction 2 with the weirs and outfall gates given ("T" or "F").
void Junction2(const char *transverse, const char *side, const char *free, const char *gate)
{
    char v[4][4];
    const char *in[4] = {transverse, side, free, gate};
    const int field[4] = {9, 10, 12, 13};
    for (int i = 0; i < 4; i++) {
        snprintf(v[i], sizeof v[i], "%s", in[i]);
        SetField(6, field[i], 2, v[i]);
    }
}

// The open screen's controls, for the checks that read them.
std::map<std::pair<int, int>, std::string> controls;
HWND const kScreen = (HWND)1;
void ControlRead(HWND h, int s, int c, int inst, char *v)
{
    if (!h)
        RuleStoreOps.read(h, s, c, inst, v);
    else
        snprintf(v, 256, "%s", controls[{s, c}].c_str());
}
int ControlSelected(HWND h, int s, int, int *, int) { return h ? atoi(controls[{s, 1}].c_str()) : -1; }
const RuleOps kOpenOps = {ControlRead, RuleStoreOps.gray, RuleStoreOps.ungray,
                          RuleStoreOps.show, ControlSelected, RuleStoreOps.listcontrol};

class EditdChecks : public EditdStore {
protected:
    void SetUp() override
    {
        EditdStore::SetUp();
        fx::Write("EDITA7.int", Interface("7 10"));
        fx::Write("EDITA7.INP", RunoffInput("T", "F"));
        fx::Write("EDITA8.int", Interface("10"));
        fx::Write("EDITA8.INP", RunoffInput("F", "T"));
        fx::Write("EDITA9.int", Interface("10"));
        fx::Write("US.hp", Floma("T", "F", {"10", "20"}, {"0", "2"}));
        fx::Write("US.HP4", "0\r\n");
        fx::Write("NOHP4.hp", Floma("T", "F", {"10"}, {"0"}));
        controls.clear();
    }
};

}  // namespace

TEST_F(EditdChecks, FieldRules)
{
    // Each case: what the store (pass 1) and the open screen's controls
    // hold, the field checked, and the message (-1: the range check decides).
    struct Case {
        std::function<void()> before;
        int s, c, inst;
        const char *value;
        bool open;
        int id;
    } cases[] = {
        {[] {}, 1, 2, 1, "", false, 102},
        {[] {}, 1, 2, 1, "  ", false, 102},
        {[] {}, 1, 2, 1, "US.hp", false, -1},
        {[] {}, 1, 2, 1, "NOHP4.hp", false, 52},
        {[] {}, 1, 2, 1, "EDITA7.int", false, -1},
        {[] {}, 1, 2, 1, "EDITA5.int", false, 53},
        {[] {}, 1, 2, 1, "RUNOFF.dat", false, -1},  // no file test
        // The unit systems against the inlet file's.
        {[] { Put(1, 2, 1, "EDITA7.int"); }, 1, 10, 1, "T", false, 0},
        {[] { Put(1, 2, 1, "EDITA8.int"); }, 1, 10, 1, "T", false, 110},
        {[] { Put(1, 2, 1, "EDITA8.int"); }, 1, 11, 1, "T", false, 0},
        {[] { Put(1, 2, 1, "EDITA7.int"); }, 1, 11, 1, "T", false, 111},
        {[] { Put(1, 2, 1, "EDITA9.int"); }, 1, 10, 1, "T", false, 0},  // no saved input: passes
        {[] { Put(1, 2, 1, "US.hp"); }, 1, 10, 1, "T", false, 0},
        {[] { Put(1, 2, 1, "US.hp"); }, 1, 11, 1, "T", false, 111},
        {[] { Put(1, 2, 1, "NOSUCH.hp"); }, 1, 11, 1, "T", false, 0},
        {[] { Put(1, 2, 1, "EDITA8.int"); }, 1, 10, 1, "F", false, -1},
        {[] { Put(1, 2, 1, "EDITA7.int"); controls[{1, 2}] = "EDITA8.int"; }, 1, 10, 1, "T", true, 110},
        // The outfall (EDITD.DF: three junctions, 30 the outfall).
        {[] { controls[{6, 12}] = "T"; }, 6, 12, 3, "T", true, -1},
        {[] {}, 6, 12, 3, "F", true, 54},  // the open pass as its controls show it
        {[] { Put(6, 12, 3, "F"); }, 6, 12, 3, "F", true, 54},
        {[] { Put(6, 12, 3, "F"); }, 6, 12, 2, "F", true, -1},  // not yet the last junction
        {[] { Put(6, 12, 3, "F"); }, 6, 12, 1, "F", false, 54},  // Run: whatever pass is current
        {[] { Put(6, 12, 3, "F"); Put(6, 13, 2, "T"); }, 6, 12, 1, "F", false, -1},
        {[] { Put(6, 12, 3, "F"); controls[{6, 13}] = "T"; }, 6, 12, 3, "F", true, -1},
        {[] { Put(6, 12, 3, "F"); Put(2, 2, 1, "5000"); }, 6, 12, 1, "F", false, 54},
        // The lists.
        {[] { SI[19].nrows = 31; }, 19, 1, 1, "", false, 55},
        {[] { SI[23].nrows = 30; }, 23, 1, 1, "", false, -1},
        {[] { SI[20].nrows = 0; controls[{20, 1}] = "31"; }, 20, 1, 1, "", true, 55},
        {[] { SI[21].nrows = 40; controls[{21, 1}] = "30"; }, 21, 1, 1, "", true, -1},
        // Choices that need a selection.
        {[] {}, 2, 8, 1, "", false, 93},
        {[] {}, 2, 11, 1, "", false, 93},
        {[] {}, 2, 8, 1, " ", false, -1},
        {[] {}, 3, 5, 1, "", false, 93},
        {[] {}, 6, 14, 1, "", false, 93},
        {[] {}, 9, 3, 1, "", false, 93},
        {[] {}, 11, 3, 1, "", false, 93},
        {[] {}, 13, 3, 1, "", false, -1},  // the transverse weir's type has no such check
        {[] {}, 14, 3, 1, "", false, 93},
        {[] {}, 15, 3, 1, "", false, 93},
        {[] {}, 17, 10, 1, "", false, 93},
        {[] {}, 1, 8, 1, "", false, -1},
        // A weir type the junction's outfall no longer offers; none chosen
        // on screen 13 is still the range check's.
        {[] { Junction2("T", "F", "T", "F"); }, 13, 3, 2, "Trans w/ tide", false, 93},
        {[] { Junction2("T", "F", "T", "F"); }, 13, 3, 2, "transverse", false, -1},
        {[] { Junction2("T", "F", "F", "T"); }, 13, 3, 2, "Transverse", false, 93},
        {[] { Junction2("T", "F", "F", "T"); }, 13, 3, 2, "", false, -1},
        {[] { Junction2("T", "F", "F", "F"); }, 13, 3, 2, "Trans w/ tide", false, -1},
        {[] { Junction2("T", "F", "F", "F"); }, 13, 3, 2, "Side flow", false, 93},
        {[] { Junction2("F", "T", "F", "T"); }, 14, 3, 2, "Side flow", false, 93},
        {[] { Junction2("F", "T", "F", "T"); }, 14, 3, 2, "Side flow w/ tide", false, -1},
        {[] { Junction2("F", "T", "T", "F"); }, 14, 3, 2, "", false, 93},
        // The open screen's value is the one checked.
        {[] { Junction2("T", "F", "T", "F"); Put(13, 3, 2, "Transverse"); }, 13, 3, 2, "Trans w/ tide", true, 93},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        ASSERT_EQ(Readfile(EDITD_DEFAULTS), 0);
        controls.clear();
        c.before();
        EXPECT_EQ(EditdFieldRule(c.open ? kScreen : 0, c.s, c.c, c.inst, c.value, c.open, kOpenOps), c.id)
            << "case " << n << ": (" << c.s << "," << c.c << ") " << c.value;
    }
}

TEST_F(EditdChecks, PeriodAgainstTheHydrographSeries)
{
    // The series runs from hour first to hour last; the run from (1,12)
    // for (1,13) x (1,14) seconds.
    fx::Write("P.hp", Floma("T", "F", {"10"}, {"3", "11", "1.5"}));
    fx::Write("EMPTY.hp", "");
    struct {
        const char *inlet, *start, *step, *steps;
        int msg, field;
    } cases[] = {
        {"P.hp", "1.5", "3600", "9", 0, 0},
        {"P.hp", "1", "3600", "1", 96, 12},
        {"P.hp", "10", "3600", "2", 97, 14},   // 36000 + 7200 > 39600
        {"P.hp", "10", "3600", "1", 0, 0},     // ends at the series' end
        {"P.hp", "10", "3600", "1.5", 97, 14},  // both read as reals
        {"EMPTY.hp", "86399", "1", "1", 96, 12},  // unreadable: first stays 86400
        {"EDITA7.int", "-5", "3600", "99", 0, 0},  // only the hydrograph program's series is checked
    };
    for (const auto &c : cases) {
        Put(1, 2, 1, c.inlet);
        Put(1, 12, 1, c.start);
        Put(1, 13, 1, c.step);
        Put(1, 14, 1, c.steps);
        RuleFailure f = EditdPeriodCheck(0, RuleStoreOps);
        EXPECT_EQ(f.msg, c.msg) << c.inlet << " " << c.start << " " << c.step << " x " << c.steps;
        EXPECT_EQ(f.field, c.field) << c.inlet << " " << c.start;
    }
    // The open screen's controls are what counts.
    Put(1, 12, 1, "1.5");
    controls[{1, 2}] = "P.hp";
    controls[{1, 12}] = "1";
    EXPECT_EQ(EditdPeriodCheck(kScreen, kOpenOps).msg, 96);
}

TEST_F(EditdChecks, InletsAgainstTheJunctions)
{
    // EDITD.DF: junctions 10, 20 and 30.
    struct {
        const char *inlet;
        const char *junction2;  // the number of junction 2
        int msg, row;
    } cases[] = {
        {"EDITA8.int", "20", 0, 0},
        {"EDITA7.int", "20", 92, 1},  // location 7 is no junction
        {"EDITA7.int", "07", 0, 0},   // read as a number it is
        {"EDITA5.int", "20", 0, 0},   // no file, no ids
        {"US.hp", "20", 0, 0},
        {"US.hp", "020", 91, 0},      // ids are compared as texts
        {"NOSUCH.hp", "20", 0, 0},
    };
    for (const auto &c : cases) {
        Put(1, 2, 1, c.inlet);
        Put(6, 1, 2, c.junction2);
        SI[6].jumpmax = 3;
        RuleFailure f = EditdInletCheck();
        EXPECT_EQ(f.msg, c.msg) << c.inlet << " " << c.junction2;
        EXPECT_EQ(f.row, c.row) << c.inlet << " " << c.junction2;
        EXPECT_EQ(f.field, c.msg ? 1 : 0) << c.inlet;
    }
    // Only the junctions of the group's passes count.
    Put(1, 2, 1, "US.hp");
    Put(6, 1, 2, "20");
    SI[6].jumpmax = 1;
    EXPECT_EQ(EditdInletCheck().msg, 91);
}

// An interface file that opens but whose inlets cannot be read is reported
// by the check of (1,2) and by the inlet check, never passed unchecked.
TEST_F(EditdChecks, InterfaceFilesWhoseInletsCannotBeRead)
{
    std::string whole = Interface("7 10");
    // Bytes of no interface file.
    std::string random(700, '\0');
    unsigned x = 12345;
    for (char &b : random) {
        x = x * 1103515245u + 12345u;
        b = (char)(x >> 16);
    }
    std::string junctions = "locations";
    for (int i = 0; i < 100; i++)
        junctions += i % 3 == 0 ? " 10" : i % 3 == 1 ? " 20" : " 30";
    struct {
        const char *what;
        std::string bytes;
        int field;  // the check of (1,2): -1 passes to the range check
        int inlets; // the inlet check of screen 6
    } cases[] = {
        {"empty", "", 56, 56},
        {"cut in the header", whole.substr(0, 200), 56, 56},
        {"cut in the ids", whole.substr(0, 420), 56, 56},
        {"random bytes", random, 56, 56},
        {"a count below 0", IntBytesOf("locations 10\nlocats -1\n"), 56, 56},
        {"101 locations", IntBytesOf("locations 1:101\n"), 56, 56},
        {"150 locations", fx::Read(DataPath("editd/EDITA150.INT")), 56, 56},
        // The most the reader takes is checked, id by id.
        {"100 locations", IntBytesOf("locations 1:100\n"), -1, 92},
        {"100 locations, all junctions", IntBytesOf(junctions + "\n"), -1, 0},
        {"no step", IntBytesOf("locations 10 20\n"), -1, 0},
    };
    // The window tests' file of 150 locations is what its description makes.
    EXPECT_EQ(fx::Read(DataPath("editd/EDITA150.INT")), IntBytesOf(fx::Read(DataPath("editd/EDITA150.txt"))));
    for (const auto &c : cases) {
        fx::Write("EDITA5.int", c.bytes);
        EXPECT_EQ(EditdFieldRule(0, 1, 2, 1, "EDITA5.int", false, kOpenOps), c.field) << c.what;
        Put(1, 2, 1, "EDITA5.int");
        SI[6].jumpmax = 3;
        RuleFailure f = EditdInletCheck();
        EXPECT_EQ(f.msg, c.inlets) << c.what;
        EXPECT_EQ(f.field, c.inlets ? 1 : 0) << c.what;
    }
}
