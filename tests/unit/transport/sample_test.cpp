// The data shipped with EDITB: the defaults and the sample input are what
// the program's own writer makes of their values, the sample interface file
// is its description's, and the sample inputs agree with the sample files.
#include "editb_fixture.h"

#include "transportdeck.h"

#include <fstream>
#include <iterator>

namespace {

std::string Sample(const char *name) { return TreePath(std::string("resources/EDITB/sample/") + name); }

}  // namespace

TEST_F(EditbStore, ShippedInputsAreTheWritersOwnBytes)
{
    for (std::string file : {TreePath("resources/EDITB/EDITB.DF"), Sample("EDITB001.INP")}) {
        std::string shipped = fx::Read(file);
        ASSERT_FALSE(shipped.empty()) << file;
        ASSERT_EQ(Readfile(file.c_str()), 0);
        ASSERT_EQ(Savefile("again.INP"), 0);
        EXPECT_EQ(fx::Read("again.INP"), shipped) << file;
        // The element grid has as many rows as the deck writer scans: no
        // program adds grid rows, so these are all an engineer can fill.
        EXPECT_EQ(SI[3].nrows, 100) << file;
    }
}

TEST_F(EditbStore, SampleInterfaceFileIsItsDescription)
{
    EXPECT_EQ(fx::Read(Sample("EDITA001.int")), ifx::Int(fx::Read(TreePath("tests/data/editb/EDITA001.txt"))));
}

TEST_F(EditbStore, SampleInputsPassTheEditorsChecks)
{
    // In the sample folder, as a person starts on it.
    for (const char *f : {"EDITA001.int", "STORM.hp", "STORM.HP1", "STORM.HP2", "STORM.HP3", "xshap1.pip"})
        File(f, fx::Read(Sample(f)));
    for (std::string file : {TreePath("resources/EDITB/EDITB.DF"), Sample("EDITB001.INP")}) {
        ASSERT_EQ(Readfile(file.c_str()), 0);
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
        // The graying pass of File Open.
        for (int s = 1; s <= numofscreens; s++)
            for (int c = 1; s < MAXSCREENS && c <= SI[s].ncontrols && SI[s].display == 1; c++)
                if (!SI[s].CI[c].grayed)
                    Gray(s, c, Get(s, c));
        EXPECT_EQ(SI[4].display, 1) << file;
        EXPECT_EQ(SI[4].nrows, 2) << file;
        for (int s = 1; s <= numofscreens; s++) {
            if (!SI[s].display)
                continue;
            bool ranged = false;
            RuleFailure f = EditbScreenCheck(0, s, RuleStoreOps, [] { return false; }, &ranged);
            EXPECT_EQ(f.msg, 0) << file << " screen " << s;
            int rows = SI[s].screentype == 0 ? SI[s].nrows : 1;
            for (int c = 1; c <= SI[s].ncontrols; c++)
                for (int r = 1; r <= rows && !SI[s].CI[c].grayed; r++) {
                    std::string v = SI[s].screentype == 0 ? Row(s, c, r) : Get(s, c);
                    EXPECT_LE(EditbFieldRule(s, c, 1, v.c_str()), 0) << file << " (" << s << "," << c << ")";
                }
        }
        // And Run writes its deck.
        snprintf(inputfilename, sizeof inputfilename, "%s", "SAMPLE.INP");
        std::string message;
        EXPECT_EQ(WriteTransportDeck(&message), TRN_OK) << file << ": " << message;
    }
}
