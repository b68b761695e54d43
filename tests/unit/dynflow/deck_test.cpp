// The DYNFLO deck from the store: hand-worked decks of tests/data/editd, each
// the deck of EDITD.DF with the changes its .txt describes, byte for byte;
// the hydrograph program's card lines; what may never reach a deck.
#include "editd_fixture.h"

#include "deck.h"
#include "dynflodeck.h"

#include <vector>

namespace {

const char *const kDecks[] = {"dyn_circular", "dyn_natural", "dyn_storage", "dyn_structures",
                              "dyn_outfalls", "dyn_lists",    "dyn_floma"};

std::string Deck()
{
    std::string bytes;
    EXPECT_EQ(BuildDynfloDeck(&bytes), DYN_OK);
    return bytes;
}

}  // namespace

TEST_F(EditdStore, HandWorkedDecks)
{
    for (const char *name : kDecks) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Readfile(EDITD_DEFAULTS), 0);
        Copy("FLOW.hp");
        Copy("FLOW.HP4");
        Case(name);
        snprintf(inputfilename, sizeof inputfilename, "%s.inp", name);
        ASSERT_EQ(WriteDynfloDeck(), DYN_OK);
        EXPECT_EQ(Slurp(std::string(name) + ".run"), Slurp(DataPath(std::string("editd/") + name + ".run")));
    }
}
