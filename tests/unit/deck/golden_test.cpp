// The runoff deck from saved input files: EDITA's screen definitions, a
// hand-written saved input and hand-made met companions give, byte for byte,
// the hand-worked deck beside it in tests/data/edita; each of those decks,
// imported, writes itself again.
#include "wrtinput.h"

#include "deck.h"
#include "editarules.h"
#include "globals.h"
#include "init.h"
#include "metfile.h"
#include "ronescr.h"
#include "runoffimport.h"
#include "storage.h"
#include "storefixture.h"

#include "../tools/metbytes.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Data(const std::string &name) { return fx::WinPath(fx::DataPath("edita/" + name)); }

// The companions of a met file base name.
void WriteCompanions(const std::string &base)
{
    for (const auto &c : DeckCompanions())
        fx::Write(base + c.first, c.second);
}

class RunoffDeck : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.reset(new fx::WorkFolder());
        WriteCompanions("deck_met");
        WriteCompanions("deck_si");

        std::string ini = fx::WinPath(fx::TreePath("resources/EDITA/EDITA.INI"));
        snprintf(inifilename, sizeof inifilename, "%s", ini.c_str());
        initarraydef(0);
        ASSERT_EQ(23, numofscreens);
    }
    void TearDown() override
    {
        FreeDataStorage();
        folder_.reset();
    }

    // Reads tests/data/edita/<name>.inp as the input file <name>.inp.
    void Load(const std::string &name)
    {
        ASSERT_EQ(0, Readfile(Data(name + ".inp").c_str()));
        snprintf(inputfilename, sizeof inputfilename, "%s.inp", name.c_str());
        ASSERT_NE("", Value(1, 2)) << "no values read from " << name;
    }
    static std::string Value(int s, int c) { return FieldText(s, c); }
    static void Put(int s, int c, const char *v) { PutField(s, c, 1, v); }
    static void PutCell(int s, int c, int r, const char *v) { ::PutCell(s, c, 1, r, v); }
    // Writes the deck; its lines (without line ends) in `lines`.
    int Write(std::vector<std::string> *lines, std::string *message = nullptr)
    {
        int rc = WriteInputFile(message);
        if (lines) {
            lines->clear();
            std::stringstream ss(fx::Read(RunoffDeckName()));
            std::string l;
            while (std::getline(ss, l)) {
                if (!l.empty() && l.back() == '\r')
                    l.pop_back();
                lines->push_back(l);
            }
        }
        return rc;
    }
    static bool Has(const std::vector<std::string> &lines, const std::string &prefix)
    {
        for (const std::string &l : lines)
            if (l.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    }
    static std::string Line(const std::vector<std::string> &lines, const std::string &key)
    {
        for (const std::string &l : lines)
            if (l.compare(0, key.size() + 1, key + " ") == 0)
                return l;
        return "";
    }

    std::unique_ptr<fx::WorkFolder> folder_;
};

class GoldenDeck : public RunoffDeck, public ::testing::WithParamInterface<const char *> {};

TEST_P(GoldenDeck, MatchesTheHandWorkedDeck)
{
    std::string name = GetParam();
    Load(name);
    std::string message = "unset";
    ASSERT_EQ(WRT_OK, WriteInputFile(&message)) << message;
    EXPECT_EQ("", message);
    EXPECT_EQ(name + ".RUN", RunoffDeckName());
    std::string expected = fx::Read(Data(name + ".RUN"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected, fx::Read(name + ".RUN"));
    EXPECT_FALSE(std::filesystem::exists(name + ".RUN.new"));
}

// The graying of every displayed screen from the store, as the framework
// runs it after New, Open and Import.
void GrayAll()
{
    for (int s = 1; s <= numofscreens; s++) {
        if (SI[s].display != 1)
            continue;
        for (int c = 1; c <= SI[s].ncontrols; c++) {
            if (SI[s].CI[c].grayed)
                continue;
            char v[MAXVALUE + 1] = "";
            GetField(s, c, 1, v);
            EditaGrayRules(0, s, c, 1, v, RuleStoreOps);
        }
    }
}

TEST_P(GoldenDeck, ImportsBackToTheSameDeck)
{
    // The import as the editor runs it: the defaults, their graying, the
    // deck, the graying again; then Run.
    std::string name = GetParam();
    fx::Write("deck_met.MET", "");
    fx::Write("deck_si.MET", "");
    ASSERT_EQ(0, Readfile(fx::WinPath(fx::TreePath("resources/EDITA/EDITA.DF")).c_str()));
    EditaFixedLists();
    GrayAll();
    std::string message;
    ASSERT_EQ(0, Import_Edita(Data(name + ".RUN").c_str(), message)) << message;
    GrayAll();
    snprintf(inputfilename, sizeof inputfilename, "%s.inp", name.c_str());
    ASSERT_EQ(WRT_OK, WriteInputFile(&message)) << message;
    EXPECT_EQ(fx::Read(Data(name + ".RUN")), fx::Read(name + ".RUN"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, GoldenDeck,
                         ::testing::Values("deck_single", "deck_snow", "deck_quality", "deck_weirs", "deck_print"));

// --- Companions that a card needs: the deck is left as it was --------------------

struct MetCase {
    const char *what;
    const char *input;
    const char *file;       // companion replaced
    int nreals;             // reals it then holds; -1 = removed
    std::vector<float> mt3; // .MT3 contents when file is .MT3
    int result;
};

TEST_F(RunoffDeck, IncompleteCompanionsLeaveThePreviousDeck)
{
    const MetCase cases[] = {
        {"no .MT4, snowmelt (C2)", "deck_single", "deck_met.MT4", -1, {}, WRT_NOMET},
        {".MT4 of 20 reals, snowmelt (C2)", "deck_snow", "deck_si.MT4", 20, {}, WRT_SHORTMET},
        {".MT4 of 11 reals, evaporation (F1)", "deck_single", "deck_met.MT4", 11, {}, WRT_SHORTMET},
        {"no .MT3, single event (C5)", "deck_single", "deck_met.MT3", -1, {}, WRT_NOMET},
        {".MT3 header alone", "deck_single", "deck_met.MT3", 0, {3.0f}, WRT_SHORTMET},
        {".MT3 count 3, two values", "deck_single", "deck_met.MT3", 0, {3.0f, 0.5f, 1.0f, 2.0f}, WRT_SHORTMET},
    };
    for (const MetCase &c : cases) {
        SCOPED_TRACE(c.what);
        WriteCompanions("deck_met");
        WriteCompanions("deck_si");
        Load(c.input);
        fx::Write(std::string(c.input) + ".RUN", "previous deck\r\n");
        if (c.nreals < 0) {
            std::filesystem::remove(c.file);
        } else if (!c.mt3.empty()) {
            fx::Write(c.file, Reals(c.mt3));
        } else {
            std::vector<float> v = DeckMt4Values();
            v.resize((size_t)c.nreals);
            fx::Write(c.file, Reals(v));
        }
        std::string message;
        EXPECT_EQ(c.result, WriteInputFile(&message));
        EXPECT_NE(std::string::npos, message.find(c.file)) << message;
        EXPECT_NE(std::string::npos, message.find(std::string(c.input) + ".RUN was not written")) << message;
        EXPECT_EQ("previous deck\r\n", fx::Read(std::string(c.input) + ".RUN"));
        EXPECT_FALSE(std::filesystem::exists(std::string(c.input) + ".RUN.new"));
    }
}

// The rain gage count of card B1 is the .MT1's 16-bit count: a count
// outside 0 to 32767, or a file too short to hold it, is damaged met data.
TEST_F(RunoffDeck, TheGageCountMustBeACount)
{
    const std::string notWritten = " The model input deck deck_single.RUN was not written.";
    const struct {
        const char *what;
        std::string mt1;
        int result;
        std::string text;  // the message, or card B1 of the deck
    } cases[] = {
        {"12 random bytes", std::string("\x9e\x01\x7f\x33\x57\xba\x4c\xcb\x10\xe2\x05\xa4", 12), WRT_BADMET,
         "The meteorological data file deck_met.MT1 is damaged: its rain gage count -884164009 is not 0 to 32767." +
             notWritten},
        {"one beyond", Ints({0, 32768, 0}), WRT_BADMET,
         "The meteorological data file deck_met.MT1 is damaged: its rain gage count 32768 is not 0 to 32767." +
             notWritten},
        {"eight bytes", Ints({0, 2}), WRT_SHORTMET,
         "The meteorological data file deck_met.MT1 holds fewer values than card B1 needs." + notWritten},
        {"empty", "", WRT_SHORTMET,
         "The meteorological data file deck_met.MT1 holds fewer values than card B1 needs." + notWritten},
        {"the most", Ints({0, 32767, 0}), WRT_OK, "B1 0 1 32767 0 0 1 10 30 14 5 91"},
        {"none", Ints({0, 0, 0}), WRT_OK, "B1 0 1 0 0 0 1 10 30 14 5 91"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Load("deck_single");
        fx::Write("deck_single.RUN", "previous deck\r\n");
        fx::Write("deck_met.MT1", c.mt1);
        std::string message;
        std::vector<std::string> lines;
        ASSERT_EQ(c.result, Write(&lines, &message));
        if (c.result == WRT_OK) {
            EXPECT_EQ(c.text, Line(lines, "B1"));
            continue;
        }
        EXPECT_EQ(c.text, message);
        EXPECT_EQ("previous deck\r\n", fx::Read("deck_single.RUN"));
    }
}

TEST_F(RunoffDeck, CompanionsThatNoCardNeedsOrMayMiss)
{
    // .MT4 of 20 reals is enough for F1 alone; no .MT1 gives no rain gages;
    // an .MT3 count of 0 gives no C5.
    Load("deck_single");
    Put(2, 4, "T");
    Put(2, 5, "F");
    std::vector<float> v = DeckMt4Values();
    v.resize(20);
    fx::Write("deck_met.MT4", Reals(v));
    std::filesystem::remove("deck_met.MT1");
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("B1 0 0 0 0 0 1 10 30 14 5 91", Line(lines, "B1"));
    EXPECT_EQ("F1 0.100000 0.500000 0.750000 1.000000 1.250000 1.500000 1.750000 2.000000 2.250000 2.500000 "
              "2.750000 3.000000",
              Line(lines, "F1"));
    EXPECT_FALSE(Has(lines, "C"));

    Load("deck_single");
    WriteCompanions("deck_met");
    fx::Write("deck_met.MT3", Reals({0.0f, 0.75f}));
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_FALSE(Has(lines, "C5"));
    ASSERT_TRUE(Has(lines, "C2 12 1 0.500000"));
    for (size_t i = 0; i + 1 < lines.size(); i++) {
        if (lines[i].compare(0, 2, "C2") == 0) {
            EXPECT_EQ("D1 1", lines[i + 1]);
        }
    }
}

// --- Rows, display and gray flags ------------------------------------------------

TEST_F(RunoffDeck, RowsPastTheRowCountAreNotWritten)
{
    // Values left in the store after a count was lowered.
    Load("deck_print");
    PutCell(11, 1, 4, "9");
    PutCell(11, 2, 4, "3");
    PutCell(11, 3, 4, "Circular");
    PutCell(13, 2, 2, "2");
    PutCell(21, 1, 3, "9");
    PutCell(23, 1, 4, "9");
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ(fx::Read(Data("deck_print.RUN")), fx::Read("deck_print.RUN"));

    // Raised again, the rows count.
    SI[11].nrows = 4;
    SI[21].nrows = 3;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("G1 9 3 2 0 0 0 0 0 0 0 0", Line(lines, "G1 9"));
    EXPECT_EQ("M1 4 0", Line(lines, "M1"));
    EXPECT_EQ("M3 -7 3 5 9", Line(lines, "M3"));
}

TEST_F(RunoffDeck, DisplayAndGrayFlagsDecideCards)
{
    // Groundwater off: no H2, H3, H4.
    Load("deck_snow");
    SI[14].display = 0;
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_FALSE(Has(lines, "H2") || Has(lines, "H3") || Has(lines, "H4"));
    EXPECT_EQ(3, std::count_if(lines.begin(), lines.end(), [](const std::string &l) { return l.compare(0, 3, "H1 ") == 0; }));
    SI[14].display = 1;

    // A run shorter than 30 days grays the sweeping days: J1 ends 0 0.  No
    // pairs screen, no groundwater quality screen: no J4, no J5.
    Load("deck_quality");
    SI[6].CI[11].grayed = 1;
    SI[6].CI[12].grayed = 1;
    SI[9].display = 0;
    SI[10].display = 0;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("J1 3 2 1 1 5.000000 1.500000 2.000000 2.500000 0.750000 0 0", Line(lines, "J1"));
    EXPECT_FALSE(Has(lines, "J4") || Has(lines, "J5"));
    EXPECT_TRUE(Has(lines, "K1 2 2.5"));
    SI[6].CI[11].grayed = 0;
    SI[6].CI[12].grayed = 0;
    SI[9].display = 1;
    SI[10].display = 1;

    // Erosion off: no K1.  Quality off: no J and no L cards.
    Put(6, 6, "F");
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_FALSE(Has(lines, "K1"));
    EXPECT_EQ("J1 3 2 0 1 5.000000 1.500000 2.000000 2.500000 0.750000 120 270", Line(lines, "J1"));
    Put(2, 2, "F");
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_FALSE(Has(lines, "J") || Has(lines, "K") || Has(lines, "L"));
}

TEST_F(RunoffDeck, EmptyNamesAndUnknownCodes)
{
    // An empty pair row matches no constituent, even an unnamed one.
    Load("deck_quality");
    PutCell(7, 1, 3, "");
    PutCell(9, 1, 3, "");
    PutCell(9, 2, 3, "");
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("J4 2 2 0.050000", Line(lines, "J4"));
    EXPECT_EQ(1, std::count_if(lines.begin(), lines.end(), [](const std::string &l) { return l.compare(0, 3, "J4 ") == 0; }));

    // A channel type that is none of the seven is written as type 0, without G2.
    Load("deck_weirs");
    PutCell(11, 3, 1, "Trapezoid");
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("G1 40000 1 0 5 100 0.001 2 2 0.014 3 4", Line(lines, "G1 40000"));
    EXPECT_FALSE(Has(lines, "G2 0 2.5"));
}

TEST_F(RunoffDeck, PrintOptionsAndUnits)
{
    struct Case {
        const char *what;
        std::vector<std::pair<int, const char *>> screen19;  // field, value
        const char *b2;
    };
    const Case cases[] = {
        {"all input data whatever the combinations", {{2, "T"}, {5, "T"}, {6, "T"}, {7, "T"}, {8, "T"}}, "B2 0 0 0"},
        {"combinations snowmelt and quality", {{2, "F"}, {3, "F"}, {6, "T"}, {8, "T"}, {5, "F"}, {7, "F"}}, "B2 35 0 0"},
        {"control information", {{2, "F"}, {3, "T"}}, "B2 1 0 0"},
        {"no plot, monthly totals", {{13, "F"}, {11, "T"}}, "B2 2345 1 1"},
        {"no plot flag stored at all", {{13, ""}, {10, "T"}}, "B2 2345 0 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Load("deck_print");
        for (const auto &f : c.screen19)
            Put(19, f.first, f.second);
        std::vector<std::string> lines;
        ASSERT_EQ(WRT_OK, Write(&lines));
        EXPECT_EQ(c.b2, Line(lines, "B2"));
    }

    // The ending date in any letter case; an unknown unit is code 0.
    Load("deck_print");
    Put(1, 7, "ENDING DATE (mm/dd/yy)");
    Put(1, 6, "02/15/91");
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("B3 60.000000 60.000000 60.000000 4 910215", Line(lines, "B3"));
    Put(1, 7, "Weeks");
    Put(1, 6, "1e3");
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("B3 60.000000 60.000000 60.000000 0 1000.000000", Line(lines, "B3"));

    // No snowmelt button set: no snowmelt.  Green-Ampt: no B4.
    Put(2, 4, "F");
    Put(12, 2, "Green-Ampt");
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("B1 0 0 2 1 0 0 0 0 1 6 91", Line(lines, "B1"));
    EXPECT_FALSE(Has(lines, "B4") || Has(lines, "C"));
}

// --- Choice texts and their codes -----------------------------------------------

// The blank-separated fields of a card line (the key is field 0).
std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string f;
    while (ss >> f)
        out.push_back(f);
    return out;
}

TEST_F(RunoffDeck, EveryChoiceTextGetsItsCode)
{
    // Every text of every fixed choice list, as the user picks it, becomes
    // the code of the card tables, whatever its position in the list.
    struct Coded {
        int s, c;            // the choice field (a grid column: row 1)
        const char *card;    // the card it feeds
        size_t field;        // its place on the card
        std::vector<std::pair<const char *, int>> codes;
    };
    const std::vector<std::pair<const char *, int>> depend = {{"F(gutter len)", 0}, {"F(area)", 1}, {"Constant", 2}};
    const Coded table[] = {
        {1, 7, "B3", 4, {{"Seconds", 0}, {"Minutes", 1}, {"Hours", 2}, {"Days", 3}, {"Ending Date (mm/dd/yy)", 4}}},
        {11, 3, "G1", 3,
         {{"trapezoidal", 1}, {"circular", 2}, {"dummy", 3}, {"parabolic", 4}, {"trap w/weir", 5}, {"cir w/weir", 6},
          {"par w/weir", 7}}},
        {11, 12, "G2", 1, {{"B N weir", 0}, {"V N weir", 1}, {"Orifice", 2}}},
        {14, 3, "H2", 3, {{"YES", 0}, {"NO", 1}}},
        {14, 4, "H2", 4, {{"YES", 0}, {"NO", 1}}},
        {8, 2, "J2", 2, {{"Power-linear", 0}, {"Exponential", 1}, {"Michaelis-Menton", 2}}},
        {8, 3, "J2", 3, depend},
        {7, 3, "J3", 3, {{"mg/l", 0}, {"MPN/l", 1}, {"OTHER", 2}}},
        {7, 4, "J3", 4, {{"Fraction", 0}, {"Power-linear", 1}, {"Exponential", 2}, {"Mich-Men", 3}, {"No buildup", 4}}},
        {7, 5, "J3", 5, {{"Power-Exp", 0}, {"R.Curve/N", 1}, {"R.Curve/B", 2}}},
        {7, 6, "J3", 6, depend},
        {7, 7, "J3", 7, {{"No", 0}, {"Yes", 1}}},
    };
    Load("deck_quality");
    EditaFixedLists();
    PutCell(11, 3, 1, "Trap w/weir");  // so that G2 is written
    PutCell(14, 2, 1, "5");            // so that H2 is written
    for (const Coded &t : table) {
        std::vector<std::string> texts;
        char buf[512];
        for (int i = 0; getfromlist(SI[t.s].CI[t.c].combolist, i, buf) == 0; i++)
            texts.push_back(buf);
        ASSERT_EQ(t.codes.size(), texts.size()) << "choices of (" << t.s << "," << t.c << ")";
        for (const std::string &text : texts) {
            SCOPED_TRACE("(" + std::to_string(t.s) + "," + std::to_string(t.c) + ") " + text);
            int want = -1;
            for (const auto &code : t.codes)
                if (DeckSameText(code.first, text.c_str()))
                    want = code.second;
            ASSERT_NE(-1, want) << "a choice with no code";
            if (t.s == 1)
                Put(t.s, t.c, text.c_str());
            else
                PutCell(t.s, t.c, 1, text.c_str());
            std::vector<std::string> lines;
            ASSERT_EQ(WRT_OK, Write(&lines));
            std::vector<std::string> f = Fields(Line(lines, t.card));
            ASSERT_GT(f.size(), t.field) << Line(lines, t.card);
            EXPECT_EQ(std::to_string(want), f[t.field]) << Line(lines, t.card);
        }
        Load("deck_quality");
        PutCell(11, 3, 1, "Trap w/weir");
        PutCell(14, 2, 1, "5");
    }

    // Channel, weir and YES/NO texts are compared without their trailing
    // blanks, and all of them without regard to case.
    PutCell(11, 3, 1, "CIR W/WEIR   ");
    PutCell(11, 12, 1, "orifice ");
    PutCell(14, 3, 1, "no ");
    PutCell(14, 4, 1, "Yes  ");
    PutCell(7, 4, 1, "MICH-MEN");
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("6", Fields(Line(lines, "G1"))[3]);
    EXPECT_EQ("2", Fields(Line(lines, "G2"))[1]);
    EXPECT_EQ("H2 1 5 1 0 0 0 0 0 0", Line(lines, "H2"));
    EXPECT_EQ("3", Fields(Line(lines, "J3"))[4]);
}

// --- Names ----------------------------------------------------------------------

TEST_F(RunoffDeck, LongNamesAndQuotesInNames)
{
    Load("deck_print");
    snprintf(inputfilename, sizeof inputfilename, "%s", "O'Hare_storm_of_june_1991.v2.inp");
    Put(1, 2, "a_long_met_name_1991.met");
    std::vector<std::string> lines;
    ASSERT_EQ(WRT_OK, Write(&lines));
    EXPECT_EQ("O'Hare_storm_of_june_1991.RUN", RunoffDeckName());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ("@ 8 'O''Hare_storm_of_june_1991.INT'", lines[2]);
    EXPECT_EQ("@ 20 'a_long_met_name_1991.MT1'", lines[3]);
    EXPECT_EQ("@ 30 'a_long_met_name_1991.MT2'", lines[4]);
    EXPECT_EQ("B1 0 0 0 0 0 0 0 0 1 6 91", Line(lines, "B1"));  // its .MT1 is not there
}

TEST_F(RunoffDeck, DeckThatCannotBeWritten)
{
    Load("deck_print");
    std::filesystem::create_directory("deck_print.RUN.new");
    std::string message;
    EXPECT_EQ(WRT_NODECK, WriteInputFile(&message));
    EXPECT_EQ("The file deck_print.RUN cannot be created.", message);
    EXPECT_FALSE(std::filesystem::exists("deck_print.RUN"));
}

}  // namespace
