// The transport deck from saved input files: EDITB's screen definitions, a
// hand-written saved input and the files it names (interface files,
// hydrograph-program files, pipe files) give, byte for byte, the hand-worked
// deck beside it in tests/data/editb; each of those decks, imported, writes
// itself again as far as a deck holds its input; a deck that cannot be
// completed leaves the previous one.
#include "editb_fixture.h"

#include "deck.h"
#include "transportdeck.h"
#include "transportimport.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

std::string Data(const std::string &name) { return TreePath("tests/data/editb/" + name); }

const char *const kFiles[] = {"EDITA101.int", "EDITA102.int", "RUN7.hp",    "RUN7.HP1",   "RUN7.HP2",
                              "RUN7.HP3",     "xshap1.pip",   "XSHAP2.PIP", "xhec2a.pip", "xtank1.pip"};

const char *const kDecks[] = {"deck_iface", "deck_floma", "deck_shapes"};

std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::stringstream ss(bytes);
    std::string l;
    while (std::getline(ss, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\r\n";
    return s;
}

class TransportDeck : public EditbStore {
protected:
    void SetUp() override
    {
        EditbStore::SetUp();
        for (const char *f : kFiles)
            File(f, fx::Read(Data(f)));
    }

    // The graying pass of File Open and the batch run, on the store.
    static void GrayAll() { fx::Store::GrayAll(Gray); }
    // Reads tests/data/editb/<name>.inp as the input file <name>.inp.
    static void Load(const std::string &name)
    {
        ASSERT_EQ(0, Readfile(Data(name + ".inp").c_str()));
        snprintf(inputfilename, sizeof inputfilename, "%s.inp", name.c_str());
        ASSERT_NE("", Get(1, 2)) << "no values read from " << name;
        GrayAll();
    }
    // The deck's lines; the result in *rc.
    static std::vector<std::string> Write(int *rc = nullptr, std::string *message = nullptr)
    {
        std::string why;
        int r = WriteTransportDeck(&why);
        if (rc)
            *rc = r;
        if (message)
            *message = why;
        EXPECT_TRUE(rc || r == TRN_OK) << why;
        return Lines(fx::Read(TransportDeckName()));
    }
    static std::string Line(const std::vector<std::string> &lines, const std::string &key)
    {
        for (const std::string &l : lines)
            if (l.compare(0, key.size() + 1, key + " ") == 0 || l == key)
                return l;
        return "";
    }
    static int Count(const std::vector<std::string> &lines, const std::string &key)
    {
        int n = 0;
        for (const std::string &l : lines)
            n += l.compare(0, key.size() + 1, key + " ") == 0;
        return n;
    }
};

class GoldenTransportDeck : public TransportDeck, public ::testing::WithParamInterface<const char *> {};

TEST_P(GoldenTransportDeck, MatchesTheHandWorkedDeck)
{
    std::string name = GetParam();
    Load(name);
    std::string message = "unset";
    ASSERT_EQ(TRN_OK, WriteTransportDeck(&message)) << message;
    EXPECT_EQ("", message);
    EXPECT_EQ(name + ".run", TransportDeckName());
    std::string expected = fx::Read(Data(name + ".run"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected, fx::Read(name + ".run"));
    EXPECT_FALSE(std::filesystem::exists(name + ".run.new"));
}

// The import as the editor runs it: the defaults, their graying, the deck,
// the graying again; then Run.
TEST_P(GoldenTransportDeck, ImportsBackAsFarAsTheDeckHoldsTheInput)
{
    std::string name = GetParam();
    std::string golden = fx::Read(Data(name + ".run"));
    File(name + ".dat", golden);
    ASSERT_EQ(0, Readfile(TreePath("resources/EDITB/EDITB.DF").c_str()));
    EditbFixedLists();
    GrayAll();
    std::string message;
    int rc = Import_Editb((name + ".dat").c_str(), message);
    GrayAll();
    snprintf(inputfilename, sizeof inputfilename, "%s.inp", name.c_str());
    if (name == "deck_floma") {
        // Fed by the hydrograph program: the deck names no interface file.
        EXPECT_EQ(6, rc);
        EXPECT_EQ("Runoff interface file is not found", message);
        return;
    }
    std::string want = golden;
    if (name == "deck_shapes") {
        // The pipe files' cards are no screen values: they are skipped and
        // reported; their elements come back without a type (code 17), and
        // the deck holds no user shape.
        EXPECT_EQ(IMPORT_ORDER, rc);
        EXPECT_EQ("Couldn't import user-defined pipe", message);
        std::vector<std::string> kept;
        for (std::string l : Lines(golden)) {
            std::string key = l.substr(0, 2);
            if (key[0] == 'D' || key == "E2" || key == "E3" || key[0] == 'G')
                continue;
            if (key == "C1")
                l = "C1 0 0";
            for (const char *code : {" 16 ", " 18 ", " 22 "})
                if (key == "E1" && l.find(code) != std::string::npos)
                    l.replace(l.find(code), 4, " 17 ");
            kept.push_back(l);
        }
        want = Joined(kept);
    } else {
        ASSERT_EQ(0, rc) << message;
    }
    std::string why;
    ASSERT_EQ(TRN_OK, WriteTransportDeck(&why)) << why;
    EXPECT_EQ(want, fx::Read(name + ".run"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, GoldenTransportDeck, ::testing::ValuesIn(kDecks));

// --- A deck that cannot be completed leaves the previous one --------------------

TEST_F(TransportDeck, IncompleteDecksLeaveThePreviousDeck)
{
    struct Case {
        const char *what;
        const char *input;
        std::function<void()> spoil;
        int result;
        const char *message;
    };
    const std::string notWritten = " The model input deck ";
    const Case cases[] = {
        {"no .HP1", "deck_floma", [] { remove("RUN7.HP1"); }, TRN_NOFLOMA, "Error reading FLOMA file."},
        {"no .HP3", "deck_floma", [] { remove("RUN7.HP3"); }, TRN_NOFLOMA, "Error reading FLOMA file."},
        {"a pollutant the interface file does not list", "deck_iface", [] { PutRow(4, 1, 3, "TSS"); },
         TRN_POLLUTANT, "Invalid Pollutant found or error reading FLOMA file."},
        {"an empty pollutant name", "deck_iface", [] { PutRow(4, 1, 2, ""); }, TRN_POLLUTANT,
         "Invalid Pollutant found or error reading FLOMA file."},
        {"no XHEC2 file", "deck_shapes", [] { remove("xhec2a.pip"); }, TRN_NOPIPE,
         "The pipe file xhec2a.pip cannot be read. The model input deck deck_shapes.run was not written."},
        {"no XTANK file", "deck_shapes", [] { remove("xtank1.pip"); }, TRN_NOPIPE,
         "The pipe file xtank1.pip cannot be read. The model input deck deck_shapes.run was not written."},
        {"no second shape file", "deck_shapes", [] { remove("XSHAP2.PIP"); }, TRN_NOPIPE,
         "The pipe file XSHAP2.PIP cannot be read. The model input deck deck_shapes.run was not written."},
        {"a shape of six lines", "deck_shapes", [] { File("XSHAP2.PIP", "D1 2\r\nD2 3\r\nD3 4\r\nD4 5\r\nD5 6\r\nD6 7\r\n"); },
         TRN_NOPIPE,
         "The user-supplied shape XSHAP2.PIP holds fewer than seven lines. The model input deck deck_shapes.run "
         "was not written."},
        {"one shape whose file is missing", "deck_shapes",
         [] {
             for (int r : {3, 6})
                 PutRow(3, 5, r, "Circular");
             remove("xshap1.pip");
         },
         TRN_NOPIPE, "The pipe file xshap1.pip cannot be read. The model input deck deck_shapes.run was not written."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *f : kFiles)
            File(f, fx::Read(Data(f)));
        Load(c.input);
        std::string deck = std::string(c.input) + ".run";
        File(deck, "previous deck\r\n");
        remove("qexec.TEM");
        c.spoil();
        std::string message;
        std::string bytes = "unset";
        EXPECT_EQ(c.result, BuildTransportDeck(&bytes, &message));
        EXPECT_EQ("", bytes);
        EXPECT_EQ(c.result, WriteTransportDeck(&message));
        EXPECT_EQ(c.message, message);
        EXPECT_EQ("previous deck\r\n", fx::Read(deck));
        EXPECT_FALSE(std::filesystem::exists(deck + ".new"));
    }
}

TEST_F(TransportDeck, DeckThatCannotBeWritten)
{
    Load("deck_iface");
    std::filesystem::create_directory("deck_iface.run.new");
    std::string message;
    int rc = 0;
    Write(&rc, &message);
    EXPECT_EQ(TRN_NODECK, rc);
    EXPECT_EQ("The file deck_iface.run cannot be created. The model input deck deck_iface.run was not written.",
              message);
    EXPECT_FALSE(std::filesystem::exists("deck_iface.run"));
}

// --- Cards and their conditions ----------------------------------------------------

TEST_F(TransportDeck, NothingTransferredNoUnitNineAndNoH1)
{
    Load("deck_iface");
    SI[14].nrows = 0;
    std::vector<std::string> lines = Write();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ("QL 1 8 0", lines[0]);
    EXPECT_EQ("@   8   'EDITA101.int'", lines[2]);
    EXPECT_EQ("$TRANSPORT", lines[3]);
    EXPECT_EQ("B1 96 0 2 1 0 1 3 4 950704 0 2", Line(lines, "B1"));
    EXPECT_EQ("", Line(lines, "H1"));

    // An input named without "." names the deck, the output interface file
    // and the run template's base after its whole name.
    snprintf(inputfilename, sizeof inputfilename, "%s", "RUNDATA");
    SI[14].nrows = 1;
    EXPECT_EQ("RUNDATA.run", TransportDeckName());
    lines = Write();
    EXPECT_EQ("@   9   'RUNDATA.int'", lines[3]);
}

TEST_F(TransportDeck, ElementNumbersAndTypes)
{
    Load("deck_iface");
    PutRow(3, 2, 7, "12  ");
    PutRow(3, 3, 7, " 12");
    PutRow(3, 4, 7, "");
    PutRow(3, 1, 7, "40  ");
    PutRow(3, 5, 7, "MANHOLE");
    std::vector<std::string> lines = Write();
    EXPECT_EQ("E1 40 12 0 0 19 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000", lines[17]);
    // The rows end at the first without a number, blanks counting as none.
    PutRow(3, 1, 5, "   ");
    lines = Write();
    EXPECT_EQ(4, Count(lines, "E1"));

    // One user shape: its file follows C1 unchanged; shape suppression set.
    Load("deck_shapes");
    PutRow(3, 5, 3, "Circular");
    lines = Write();
    std::vector<std::string> shape = Lines(fx::Read("xshap1.pip"));
    size_t c1 = 0;
    while (c1 < lines.size() && lines[c1].compare(0, 3, "C1 ") != 0)
        c1++;
    ASSERT_LT(c1 + shape.size(), lines.size());
    EXPECT_EQ("C1 1 0", lines[c1]);
    EXPECT_EQ(shape, std::vector<std::string>(lines.begin() + c1 + 1, lines.begin() + c1 + 1 + shape.size()));
    EXPECT_EQ("E1 110 100 0 0 1 300.000000 2.000000 0.010000 0.013000 0.000000 1.000000 0.000000",
              Line(lines, "E1 110"));
}

TEST_F(TransportDeck, StormDateAndInflowModeAsTheWriterReadsThem)
{
    // A storm date typed with blanks for its zeros passes the date check;
    // B1 still gets one six-digit field, not three.
    Load("deck_iface");
    ASSERT_EQ(0, EditbFieldRule(1, 6, 1, " 7/ 4/95"));
    Put(1, 6, " 7/ 4/95");
    EXPECT_EQ("B1 96 0 2 1 1 1 3 4 950704 0 2", Line(Write(), "B1"));

    // The hydrograph-program mode of the deck: the three characters from the
    // name's first "." are ".hp", whatever follows them.
    Load("deck_floma");
    Put(1, 2, "RUN7.HPX");
    std::string bytes, message;
    ASSERT_EQ(TRN_OK, BuildTransportDeck(&bytes, &message)) << message;
    EXPECT_EQ(fx::Read(Data("deck_floma.run")), bytes);
}

TEST_F(TransportDeck, PollutantCardsOfBothModes)
{
    // Interface mode: the index of the name among the file's names, blanks
    // and case aside; only the first ten names count.
    Load("deck_iface");
    PutRow(4, 1, 1, "coli  ");
    std::vector<std::string> lines = Write();
    EXPECT_EQ(0u, Line(lines, "F1 3").find("F1 3 ' ' ' ' 0 0.000000 1.000000 "));
    EXPECT_EQ(2, Count(lines, "F1 3"));

    // Hydrograph-program mode: name and unit quoted (a quote doubled), the
    // type as it stands ("0" when empty).
    Load("deck_floma");
    PutRow(4, 1, 2, "O'X  ");
    PutRow(4, 3, 2, "");
    lines = Write();
    EXPECT_EQ(0u, Line(lines, "F1 0 'O''X'").find("F1 0 'O''X' 'mg/l' 0 0.000000 1.000000"));

    // More pollutants than screen 5 has concentrations: K1 asks for one per
    // pollutant; those beyond the four read as 0.
    File("RUN7.HP2", "A u 0\r\nB u 0\r\nC u 0\r\nD u 0\r\nE u 0\r\nF u 0\r\n");
    Load("deck_floma");
    Put(2, 1, "T");
    for (int c = 1; c <= 8; c++)
        Put(5, c, std::to_string(c));
    lines = Write();
    EXPECT_EQ(6, Count(lines, "F1"));
    EXPECT_EQ("K1 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000 8.000000 0.000000 0.000000",
              Line(lines, "K1"));
    EXPECT_EQ("B1 48 3 0 0 1 0 6 4 991231 0 1", Line(lines, "B1"));

    // A .HP1 without a number on line 1 and without line 2.
    File("RUN7.HP1", "none\r\n");
    lines = Write();
    EXPECT_EQ("B1 48 0 0 0 1 0 6 4 991231 0 1", Line(lines, "B1"));
    EXPECT_EQ("", Line(lines, "I1"));
}

TEST_F(TransportDeck, CountsAreHeldAtTheScreens)
{
    // Counts typed beyond the grids (the range checks accepted): the cards
    // stop at the grids' rows.
    Load("deck_iface");
    Put(9, 1, "150");
    Put(9, 2, "500");
    std::vector<std::string> lines = Write();
    EXPECT_EQ(100, Count(lines, "Q1"));
    EXPECT_EQ(100, Count(lines, "P1"));
    EXPECT_EQ("N1 150 1 500 1 120.500000 95.000000 0.000000", Line(lines, "N1"));

    // Process flows only with the treatment-plant estimate.
    Put(9, 7, "F");
    lines = Write();
    EXPECT_EQ(0, Count(lines, "P1"));
    EXPECT_EQ("N1 150 2 500 1 120.500000 95.000000 0.000000", Line(lines, "N1"));
}

TEST_F(TransportDeck, SubareaCodes)
{
    struct Case {
        const char *land, *meter, *unit, *flag;
        const char *codes;
    } cases[] = {
        {"Single-F R", "Metered", "Thousand gal/mo", "No", "1 1 0 0"},
        {"MULTI-F R", "no metered", "Thousand cfs/mo", "YES", "2 2 1 1"},
        {"Commercial", "Metered", "Thousand m3/mo", "No", "3 1 0 0"},
        {"industrial", "Metered", "Thousand gal/mo", "No", "4 1 0 0"},
        {"U/P lands", "Metered", "Thousand gal/mo", "No", "5 1 0 0"},
        {"", "Unmetered", "", "Maybe", "0 0 0 0"},  // none of the texts: 0
    };
    Load("deck_iface");
    for (const Case &c : cases) {
        PutRow(12, 3, 1, c.land);
        PutRow(12, 4, 1, c.meter);
        PutRow(12, 5, 1, c.unit);
        PutRow(12, 6, 1, c.flag);
        std::vector<std::string> lines = Write();
        EXPECT_EQ(0u, Line(lines, "Q1 1").find(std::string("Q1 1 30 ") + c.codes + " 0.250000")) << c.land;
    }
}

}  // namespace
