// The transport editor's field rules and screen checks with their message
// ids: the storm date, the inflow file and its companions, the unit system
// against the inflow file, element types and user shapes, particle sizes,
// the hydrograph times and the inlets.
#include "editb_fixture.h"

#include <functional>

namespace {

int Rule(int s, int c, const std::string &value) { return EditbFieldRule(s, c, 1, value.c_str()); }

struct Outcome {
    int msg = 0, field = 0, row = 0;
    bool ranged = false;  // the range check ran
    bool rangeFailed = false;
};

// The screen check with a range check that passes (or fails when asked).
Outcome Check(int s, bool rangeFails = false, HWND hWnd = 0, const RuleOps &ops = RuleStoreOps)
{
    Outcome o;
    RuleFailure f = EditbScreenCheck(
        hWnd, s, ops, [&] { o.ranged = true; return rangeFails; }, &o.rangeFailed);
    o.msg = f.msg;
    o.field = f.field;
    o.row = f.row;
    return o;
}

const char *kUs = "locations 10 20 30\npollutant SS mg/l 0\nqconv 1.0\n";
const char *kMetric = "locations 10 20 30\npollutant SS mg/l 0\nqconv 0.0283\n";

}  // namespace

TEST_F(EditbStore, FieldRules)
{
    IntFile("EDITA001.INT", kUs);
    Floma("RUN", "SS mg/l 0\r\n");
    Floma("NOHP2", "SS mg/l 0\r\n");
    remove("NOHP2.HP2");
    Floma("NOHP1", "SS mg/l 0\r\n");
    remove("NOHP1.HP1");
    Floma("NOHP3", "SS mg/l 0\r\n");
    remove("NOHP3.HP3");
    std::string twelve;
    for (int i = 0; i < 12; i++)
        twelve += "P" + std::to_string(i) + " mg/l 0\r\n";
    Floma("MANY", twelve);
    std::string whole = ifx::Int(kUs);
    File("EDITA002.INT", whole.substr(0, 300));  // cut inside the header
    std::string many = "locations 10\n";
    for (int i = 1; i <= 12; i++)
        many += "pollutant P" + std::to_string(i) + " mg/l 0\n";
    IntFile("EDITA012.INT", many);  // beyond the editor's 11 names
    struct Case {
        int s, c;
        std::string value;
        int id;  // -1: the range check decides
    } cases[] = {
        // The storm date: a date of the month table (February 29 days), two
        // digits each, "/" at 3 and 6.
        {1, 6, "02/29/95", 0}, {1, 6, "12/31/99", 0}, {1, 6, "01/01/00", 0},
        {1, 6, "13/01/95", 106}, {1, 6, "00/10/95", 106}, {1, 6, "02/30/95", 106},
        {1, 6, "04/00/95", 106}, {1, 6, "4/1/95", 106}, {1, 6, "", 106}, {1, 6, "04-01-95", 106},
        // The inflow file and its companions.
        {1, 2, "RUN.hp", -1}, {1, 2, "NOHP1.hp", 102}, {1, 2, "NOHP2.hp", 102},
        {1, 2, "NOHP3.hp", 102}, {1, 2, "MANY.hp", 102}, {1, 2, "EDITA001.INT", -1},
        {1, 2, "EDITA404.INT", 102}, {1, 2, "EDITA002.INT", 102}, {1, 2, "EDITA012.INT", 102},
        {1, 2, "RUN", -1}, {1, 2, "", -1},
        {1, 2, "RUN.TXT", -1},
        // Unit radio buttons that are not set, and other fields: the range check.
        {2, 5, "F", -1}, {2, 6, "F", -1}, {1, 3, "-1", -1}, {2, 7, "9", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rule(c.s, c.c, c.value), c.id) << "(" << c.s << "," << c.c << ") '" << c.value << "'";
}

TEST_F(EditbStore, UnitSystemMustMatchTheInflowFile)
{
    IntFile("EDITA001.int", kUs);
    IntFile("EDITA002.int", kMetric);
    IntFile("EDITA003.int", "locations 10\nqconv 0x1.000002p+0\n");  // one bit off 1.0: metric
    std::string whole = ifx::Int(kUs);
    File("EDITA004.int", whole.substr(0, whole.size() - 6));  // cut in its flow factor
    Floma("USRUN", "SS mg/l 0\r\n", true);
    Floma("SIRUN", "SS mg/l 0\r\n", false);
    File("SHORT.hp", "1 4 1 x\r\n2\r\n");
    struct Case {
        const char *file;
        int us, metric;  // results for (2,5) and (2,6) set
    } cases[] = {
        {"EDITA001.int", 0, 206}, {"EDITA002.int", 205, 0}, {"EDITA003.int", 205, 0},
        {"EDITA004.int", 0, 0},   // cannot be read: passes
        {"EDITA404.int", 0, 0},   // not there: passes
        {"USRUN.hp", 0, 206},     {"SIRUN.hp", 205, 0},
        {"SHORT.hp", 0, 0},       // no unit lines
        {"NONE.hp", 0, 0},
    };
    for (const Case &c : cases) {
        Put(1, 2, c.file);
        EXPECT_EQ(Rule(2, 5, "T"), c.us) << c.file;
        EXPECT_EQ(Rule(2, 6, "T"), c.metric) << c.file;
    }
}

TEST_F(EditbStore, ElementGridCheck)
{
    SI[3].nrows = 6;
    struct Case {
        std::vector<std::pair<const char *, const char *>> rows;  // number, TYPE
        int msg, row;
        int shapes;
    } cases[] = {
        {{{"1", "Circular"}, {"2", "Manhole"}, {"3", ""}, {"4", "Manhole"}}, 83, 3, 0},
        {{{"1", "Circular"}, {"2", "   "}}, 83, 2, 0},  // blanks are no type
        // Row 5 without a number ends the scan: row 6 is not looked at.
        {{{"1", "Circular"}, {"2", "Manhole"}, {"3", "Gothic"}, {"4", "Manhole"}, {"", ""}, {"6", ""}}, 0, 0, 0},
        {{{"1", "Circular"}, {"  ", ""}, {"3", ""}}, 0, 0, 0},
        {{{"1", "XSHAP1.PIP"}, {"2", "xshap1.pip"}, {"3", "XSHAP2.PIP"}}, 0, 0, 2},
        {{{"1", "XSHAP1.PIP"}, {"2", "xshap2.pip"}, {"3", "Manhole"}, {"4", "xshap3.pip"}}, 305, 4, 2},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        for (int r = 1; r <= 6; r++)
            Element(r, "", "");
        int r = 1;
        for (const auto &row : c.rows)
            Element(r++, row.first, row.second);
        Outcome o = Check(3);
        EXPECT_EQ(o.msg, c.msg) << "case " << n;
        EXPECT_EQ(o.row, c.row) << "case " << n;
        EXPECT_EQ(o.field, c.msg ? 5 : 0) << "case " << n;
        EXPECT_EQ(o.ranged, c.msg == 0) << "case " << n;  // the range check comes after
        EXPECT_EQ(nshape, c.shapes) << "case " << n;
    }
    EXPECT_EQ(shape[1], "XSHAP1.PIP");
    EXPECT_EQ(shape[2], "xshap2.pip");
}

TEST_F(EditbStore, MaximumSizeAgainstTheFifthSize)
{
    SI[4].nrows = 2;
    struct Case {
        const char *psize5, *maxsize;
        int msg;
    } cases[] = {
        {"0.5", "0.6", 414}, {"0.5", "0.5", 0}, {"0.5", "0.4", 0}, {"", "0.1", 414}, {"1.5D0", "1.4", 0},
    };
    for (const Case &c : cases) {
        PutRow(4, 12, 1, "9");
        PutRow(4, 14, 1, "1");
        PutRow(4, 12, 2, c.psize5);
        PutRow(4, 14, 2, c.maxsize);
        Outcome o = Check(4);
        EXPECT_EQ(o.msg, c.msg) << c.psize5 << " " << c.maxsize;
        EXPECT_EQ(o.field, c.msg ? 14 : 0);
        EXPECT_EQ(o.row, c.msg ? 2 : 0);
    }
    // Rows beyond the grid's count are not the grid's.
    PutRow(4, 14, 2, "0.6");
    SI[4].nrows = 1;
    EXPECT_EQ(Check(4).msg, 0);
}

TEST_F(EditbStore, InflowFileOfTheControlScreen)
{
    Floma("RUN", "SS mg/l 0\r\n", true, {"10"}, {"2", "3", "7"});
    struct Case {
        const char *file, *start;
        int msg;
    } cases[] = {
        {"RUN", "0", 82},  {"", "0", 82},   {"RUN.hp", "1.5", 96}, {"RUN.hp", "7.5", 97},
        {"RUN.hp", "2", 0}, {"RUN.hp", "7", 0}, {"RUN.hp", "", 96},  // an empty start is hour 0
        // A saved input that cannot be read: every start below 86400 fails.
        {"NONE.hp", "12", 96},
        {"EDITA001.int", "99", 0}, {"RUN.TXT", "1", 0},
    };
    for (const Case &c : cases) {
        Put(1, 2, c.file);
        Put(1, 7, c.start);
        Outcome o = Check(1);
        EXPECT_EQ(o.msg, c.msg) << c.file << " " << c.start;
        EXPECT_EQ(o.field, c.msg == 82 ? 2 : c.msg ? 7 : 0) << c.file;
        EXPECT_EQ(o.row, 0);
    }
    // The open screen's values come through the control access.
    static const char *onscreen[3] = {"", "RUN.hp", "2.5"};
    RuleOps screenOps = RuleStoreOps;
    screenOps.read = [](HWND, int s, int c, int, char *v) {
        snprintf(v, 256, "%s", s == 1 && c == 2 ? onscreen[1] : s == 1 && c == 7 ? onscreen[2] : "");
    };
    Put(1, 2, "RUN");
    EXPECT_EQ(Check(1, false, reinterpret_cast<HWND>(1), screenOps).msg, 0);
}

TEST_F(EditbStore, InletsOfTheInflowFile)
{
    IntFile("EDITA001.int", "locations 10 20 30\n");
    Floma("RUN", "SS mg/l 0\r\n", true, {"10", "20"});
    struct Case {
        const char *file;
        std::vector<const char *> elements;
        int nrows;
        int msg;
    } cases[] = {
        {"EDITA001.int", {"10", "20", "25"}, 3, 92},
        {"EDITA001.int", {"30", "20", "10"}, 3, 0},
        {"EDITA001.int", {"010", "20", "30"}, 3, 0},  // numbers: 010 is 10
        {"EDITA001.int", {"10", "20", "30"}, 2, 92},  // beyond the grid's rows
        {"EDITA404.int", {"1"}, 1, 0},                // no file: no inlets
        {"RUN.hp", {"20", "10"}, 2, 0},
        {"RUN.hp", {"010", "20"}, 2, 91},             // texts: 010 is not 10
        {"RUN.hp", {"10 ", "20"}, 2, 91},
        {"RUN.hp", {"10", "20"}, 0, 91},              // row 1 is always looked at
        {"RUN.hp", {"20", "10"}, 0, 91},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        Put(1, 2, c.file);
        for (int r = 1; r <= 4; r++)
            Element(r, r <= (int)c.elements.size() ? c.elements[r - 1] : "", "Manhole");
        SI[3].nrows = (short)c.nrows;
        Outcome o = Check(3);
        EXPECT_EQ(o.msg, c.msg) << "case " << n;
        EXPECT_EQ(o.field, c.msg ? 1 : 0) << "case " << n;
        EXPECT_EQ(o.row, c.msg ? 1 : 0) << "case " << n;
    }
    // More locations than the tables hold: none are compared, and the check
    // of the inflow file reports the file.
    std::string many = "locations 1:101\n";
    IntFile("EDITA002.int", many);
    Put(1, 2, "EDITA002.int");
    SI[3].nrows = 1;
    EXPECT_EQ(Check(3).msg, 0);
    EXPECT_EQ(Rule(1, 2, "EDITA002.int"), 102);
}

TEST_F(EditbStore, ChecksOfAScreenOutOfTheSequence)
{
    // A pollutant row whose maximum size is too large, an element without
    // type, a file name without ".": each screen fails while it takes part...
    SI[4].nrows = 1;
    PutRow(4, 12, 1, "0.1");
    PutRow(4, 14, 1, "0.2");
    SI[3].nrows = 1;
    Element(1, "10", "");
    Put(1, 2, "RUN");
    for (int s : {1, 3, 4}) {
        SI[s].display = 1;
        EXPECT_NE(Check(s).msg, 0) << s;
        // ... and passes untouched, its range check not run, when it does not.
        SI[s].display = 0;
        Outcome o = Check(s, true);
        EXPECT_EQ(o.msg, 0) << s;
        EXPECT_FALSE(o.ranged) << s;
        EXPECT_FALSE(o.rangeFailed) << s;
    }
    EXPECT_EQ(nshape, 0);
}

TEST_F(EditbStore, AFailedRangeCheckEndsTheScreenCheck)
{
    Put(1, 2, "RUN");  // would fail with 82 after the range check
    Outcome o = Check(1, true);
    EXPECT_TRUE(o.rangeFailed);
    EXPECT_EQ(o.msg, 0);
    o = Check(2, false);
    EXPECT_TRUE(o.ranged);
    EXPECT_FALSE(o.rangeFailed);
    EXPECT_EQ(o.msg, 0);
}
