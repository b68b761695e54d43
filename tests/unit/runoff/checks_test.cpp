// The field rules and the screen checks of the runoff editor, with their
// message ids, against the met fixtures.
#include "edita_fixture.h"

namespace {

int Rule(int s, int c, const std::string &value)
{
    return EditaFieldRule(0, s, c, 1, value.c_str(), false, RuleStoreOps);
}

}  // namespace

TEST_F(EditaStore, FieldRules)
{
    struct Case {
        int s, c;
        const char *unit;  // (1,7) in the store
        std::string value;
        int id;            // -1: handed to the range check
    } cases[] = {
        {1, 2, "Hours", "", EDITA_MSG_METFILE},
        {1, 2, "Hours", MetPath("METGOOD.MET"), -1},
        {1, 2, "Hours", MetPath("METNOCMP.MET"), EDITA_MSG_METFILE},  // companions missing
        {1, 2, "Hours", MetPath("NOSUCH.MET"), EDITA_MSG_METFILE},
        {1, 2, "Hours", MetPath("METSHORT.MET"), EDITA_MSG_METDAMAGED},  // .MT1 of 6 bytes: no gage count
        {1, 2, "Hours", MetPath("METCOUNT.MET"), EDITA_MSG_METDAMAGED},  // 32768 gages
        {1, 5, "Hours", "02/29/91", 0},
        {1, 5, "Hours", "02/30/90", EDITA_MSG_STARTDATE},
        {1, 5, "Hours", "1/05/90", EDITA_MSG_STARTDATE},
        {1, 5, "Hours", "", EDITA_MSG_STARTDATE},
        {1, 6, "Days", "abc", 0},
        {1, 6, "Ending Date (mm/dd/yy)", "abc", EDITA_MSG_LENGTH},
        {1, 6, "ending date (MM/DD/YY)", "02/31/91", 0},  // any day 1-31; the unit ignoring case
        {1, 6, "Ending Date (mm/dd/yy)", "13/01/91", EDITA_MSG_LENGTH},
        {1, 6, "Days", " 12", EDITA_MSG_LENGTH},
        {1, 6, "Ending Date (mm/dd/yy)", " 02/01/91", EDITA_MSG_LENGTH},
        {1, 6, "Hours", "", EDITA_MSG_LENGTH},
        {1, 7, "Hours", "", EDITA_MSG_UNIT},
        {1, 7, "Hours", " Hours", EDITA_MSG_UNIT},
        {1, 7, "Hours", "Hours", -1},
        {1, 3, "Hours", "25", -1},
        {2, 11, "Hours", "F", -1},
        {2, 12, "Hours", "F", -1},
    };
    for (const Case &c : cases) {
        Put(1, 7, c.unit);
        EXPECT_EQ(Rule(c.s, c.c, c.value), c.id) << c.s << "," << c.c << " " << c.value;
    }
}

TEST_F(EditaStore, UnitSystemMustMatchTheMetData)
{
    struct Case {
        const char *met;
        int field;
        int id;
    } cases[] = {
        {"METGOOD.MET", 11, 0},                 // U.S. data
        {"METGOOD.MET", 12, EDITA_MSG_USUNITS},
        {"METEVAP.MET", 11, EDITA_MSG_METRIC},  // metric data
        {"METEVAP.MET", 12, 0},
        {"NOSUCH.MET", 11, 0},                  // not readable: passes
        {"NOSUCH.MET", 12, 0},
        {"METTRUNC.MET", 11, 0},
    };
    for (const Case &c : cases) {
        Put(1, 2, MetPath(c.met));
        EXPECT_EQ(Rule(2, c.field, "T"), c.id) << c.met << " " << c.field;
    }
}

TEST_F(EditaStore, PeriodAgainstTheMetData)
{
    double begin = 0, end = 0;
    ASSERT_TRUE(EditaMetPeriod(MetPath("METGOOD.MET"), &begin, &end));
    EXPECT_DOUBLE_EQ(begin, 91134 + 8.0 / 24);  // 05/14/91 08:00
    EXPECT_DOUBLE_EQ(end, 91135 + 8.0 / 24);    // 05/15/91 08:00
    ASSERT_TRUE(EditaMetPeriod(MetPath("METYEAR.MET"), &begin, &end));
    EXPECT_DOUBLE_EQ(begin, 9365 + 64800 / 86400.0);
    EXPECT_DOUBLE_EQ(end, 10001 + 21600 / 86400.0);
    EXPECT_FALSE(EditaMetPeriod(MetPath("NOSUCH.MET"), &begin, &end));

    struct Case {
        const char *date, *hour, *minute, *length, *unit;
        int msg, field;
    } cases[] = {
        {"05/14/91", "10", "0", "12", "Hours", 0, 0},
        {"05/15/91", "8", "0", "1", "Hours", 0, 0},               // start = met end passes
        {"05/13/91", "8", "0", "1", "Days", 0, 0},                // end = met begin passes
        {"05/13/91", "7", "0", "1", "Days", EDITA_MSG_EARLIER, 5},
        {"05/14/91", "10", "0", "-1", "Hours", EDITA_MSG_LENGTH, 6},  // ends before it starts
        {"05/14/91", "10", "0", "05/13/91", "Ending Date (mm/dd/yy)", EDITA_MSG_LENGTH, 6},
        {"05/14/91", "10", "0", "05/14/91", "ending date (mm/dd/yy)", 0, 0},
        {"05/14/91", "10", "0", "30", "Minutes", 0, 0},
        {"05/14/91", "10", "0", "600", "Seconds", 0, 0},
        {"05/16/91", "0", "0", "1", "unknown", EDITA_MSG_LATER, 5},  // an unknown unit: start only
        {"05/12/91", "0", "0", "1", "unknown", 0, 0},
    };
    Put(1, 2, MetPath("METGOOD.MET"));
    for (const Case &c : cases) {
        Put(1, 5, c.date);
        Put(1, 3, c.hour);
        Put(1, 4, c.minute);
        Put(1, 6, c.length);
        Put(1, 7, c.unit);
        RuleFailure f = EditaPeriodCheck(0, RuleStoreOps);
        EXPECT_EQ(f.msg, c.msg) << c.date << " " << c.hour << ":" << c.minute << " " << c.length << " " << c.unit;
        EXPECT_EQ(f.field, c.field) << c.date << " " << c.length;
        EXPECT_EQ(f.row, 0);
    }
    // Met data ending at 07:59:59: a start at 08:00 is one second later.
    FILE *f = fopen("unit_sec.MET", "wb");
    ASSERT_TRUE(f);
    fputs("1 7 1 x\r\n1\r\nT\r\nF\r\n1\r\n60\r\nF\r\n2 1 1 1 1\r\n"
          "3 4 1 2 91\r\n91\r\n5\r\n5\r\n15\r\n15\r\n0\r\n28799\r\n", f);
    fclose(f);
    Put(1, 2, "unit_sec.MET");
    Put(1, 5, "05/15/91");
    Put(1, 3, "7");
    Put(1, 4, "59");
    Put(1, 6, "1");
    Put(1, 7, "Hours");
    EXPECT_EQ(EditaPeriodCheck(0, RuleStoreOps).msg, 0);
    Put(1, 3, "8");
    Put(1, 4, "0");
    RuleFailure late = EditaPeriodCheck(0, RuleStoreOps);
    EXPECT_EQ(late.msg, EDITA_MSG_LATER);
    EXPECT_EQ(late.field, 5);
    remove("unit_sec.MET");

    // Met data that cannot be read: only the length is compared.
    Put(1, 2, MetPath("NOSUCH.MET"));
    Put(1, 5, "05/14/99");
    Put(1, 6, "1");
    Put(1, 7, "Days");
    EXPECT_EQ(EditaPeriodCheck(0, RuleStoreOps).msg, 0);
}

TEST_F(EditaStore, CleaningDays)
{
    SI[8].nrows = 3;
    const char *rows[][2] = {{"30", "30"}, {"10", "5"}, {"7", "8"}};
    for (int r = 1; r <= 3; r++) {
        PutRow(8, 7, r, rows[r - 1][0]);
        PutRow(8, 9, r, rows[r - 1][1]);
    }
    RuleFailure f = EditaCleaningCheck();
    EXPECT_EQ(f.msg, EDITA_MSG_CLEANING);
    EXPECT_EQ(f.field, 7);
    EXPECT_EQ(f.row, 3);
    SI[8].nrows = 2;
    EXPECT_EQ(EditaCleaningCheck().msg, 0);
}

TEST_F(EditaStore, RainGagesAreStations)
{
    Put(1, 2, MetPath("METGOOD.MET"));
    SI[13].nrows = 2;
    PutRow(13, 1, 1, "2");
    PutRow(13, 1, 2, "1");
    EXPECT_EQ(EditaStationCheck().msg, 0);
    PutRow(13, 1, 2, "1 ");  // a trailing blank does not match
    RuleFailure f = EditaStationCheck();
    EXPECT_EQ(f.msg, EDITA_MSG_STATION);
    EXPECT_EQ(f.field, 1);
    EXPECT_EQ(f.row, 2);
    PutRow(13, 1, 2, "01");  // the same gage number, another text
    EXPECT_EQ(EditaStationCheck().row, 2);
    Put(1, 2, MetPath("NOSUCH.MET"));  // no met data: passes
    EXPECT_EQ(EditaStationCheck().msg, 0);
}

TEST_F(EditaStore, DefaultsPassTheChecks)
{
    // The shipped defaults name the sample storm; here its twin METGOOD.
    Put(1, 2, MetPath("METGOOD.MET"));
    EXPECT_EQ(EditaPeriodCheck(0, RuleStoreOps).msg, 0);
    EXPECT_EQ(EditaCleaningCheck().msg, 0);
    EXPECT_EQ(EditaStationCheck().msg, 0);
    EXPECT_EQ(Get(1, 7), "Hours");
    // The grids not sized by a count hold as many rows as the deck scans.
    for (int s : {9, 11, 20})
        EXPECT_EQ(SI[s].nrows, 100) << s;
    // Exactly one radio button of each group is set.
    auto one = [](int s, std::initializer_list<int> group) {
        int n = 0;
        for (int c : group)
            n += Get(s, c) == "T";
        return n;
    };
    EXPECT_EQ(one(2, {4, 5, 6}), 1);
    EXPECT_EQ(one(2, {8, 9}), 1);
    EXPECT_EQ(one(2, {11, 12}), 1);
    EXPECT_EQ(one(19, {2, 3, 4}), 1);
    EXPECT_EQ(one(19, {10, 11, 12}), 1);
    EXPECT_EQ(one(19, {15, 16, 17}), 1);

    // Every value of a fixed choice field is one of its choices, exactly (the
    // empty rows that make room in a grid hold none).
    EditaFixedLists();
    for (int s = 1; s <= numofscreens; s++)
        for (int c = 1; c <= SI[s].ncontrols; c++) {
            if (!SI[s].CI[c].combolist || (s == 1 && c == 2))
                continue;
            int rows = SI[s].screentype == 0 ? SI[s].nrows : 1;
            for (int r = 1; r <= rows; r++) {
                std::string v = SI[s].screentype == 0 ? Row(s, c, r) : Get(s, c);
                if (SI[s].screentype == 0 && v.empty())
                    continue;
                EXPECT_GE(findinlist(SI[s].CI[c].combolist, v.c_str()), 0) << s << "," << c << " " << v;
            }
        }
}

TEST(EditaSiblings, CommandLines)
{
    EXPECT_EQ(SiblingCommand("POSTA", "NOSUCHIN.INP"), "POSTA ");
    std::string withint = MetPath("METGOOD").c_str();  // no interface file beside it
    EXPECT_EQ(SiblingCommand("PLOTA", (withint + ".INP").c_str()), "PLOTA ");
    FILE *f = fopen("SIBTEST.int", "wb");
    ASSERT_TRUE(f);
    fclose(f);
    EXPECT_EQ(SiblingCommand("CALBA", "SIBTEST.INP"), "CALBA SIBTEST");
    remove("SIBTEST.int");
}
