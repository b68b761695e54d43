// window-free: the DYNFLO deck writer, cards A1 to J4 from the value store and
// the hydrograph program's ".HP4" card lines.
#include "dynflodeck.h"

#include "deck.h"
#include "editdrules.h"
#include "globals.h"
#include "rdfloma.h"
#include "storage.h"
#include "strutil.h"

#include <string>
#include <vector>

namespace {

bool Empty(const std::string &t) { return xlen(t.c_str()) == 0; }
// A junction or conduit number as stored; one left empty is written as 0,
// so that the card keeps its number of fields (the engine and the card
// reader split fields at blanks, and an empty field would shift every
// field after it).
std::string Number(int s, int c, int inst) { return DeckRawText(FieldText(s, c, inst).c_str()); }
// The result also goes straight into card fields, where a set flag is written as 1 and a cleared
// one as 0.
bool Set(int s, int c, int inst) { return DeckFlag(FieldText(s, c, inst).c_str()); }
std::string Real(int s, int c, int inst) { return DeckRealText(FieldText(s, c, inst).c_str()); }
std::string RealCell(int s, int c, int inst, int r) { return DeckRealText(CellText(s, c, inst, r).c_str()); }

// A count of rows of `grid` from a count field: never more than the grid
// holds, never below 0.
int GridRows(int grid, int s, int c, int inst)
{
    return RowsWithin(grid, DeckInteger(FieldText(s, c, inst).c_str()));
}

// Works on a true array only: inside Code the table is a pointer, which is why the count is taken
// by the caller and passed along.
#define NCODES(t) ((int)(sizeof(t) / sizeof((t)[0])))

const DeckCode kSolution[] = {{"Explicit", 0}, {"Enhanced Explicit", 1}, {"Iterative explicit", 2}};
const DeckCode kFlow[] = {{"Normal and dynamic", 0}, {"Normal", 1}};
const DeckCode kElevation[] = {{"Depth", 0}, {"Elevation", 1}};
const DeckCode kOutfallDepth[] = {{"Normal or critical", 0}, {"Critical", 1}, {"Normal", 2}};
// Unlike the tables above, the orifice, weir and pump tables have no entry with code 0, so a 0 on
// their cards can only mean that no text matched.
const DeckCode kOrifice[] = {{"Side outlet", 1}, {"Bottom outlet", 2}, {"T-H side", -1}, {"T-H bottom", -2}};
const DeckCode kWeir[] = {{"Transverse", 1}, {"Trans w/ tide", 2}, {"Side flow", 3}, {"Side flow w/ tide", 4}};
const DeckCode kPump[] = {{"Off-line", 1}, {"In-line", 2}, {"Dynamic Head", 3}};
const DeckCode kTideInput[] = {{"Tidal height", 0}, {"High-low water values", 1}};

// A choice that matches none of its texts, or is left empty, gives 0.
int Code(const std::string &text, const DeckCode *table, int n) { return DeckCodeOf(text.c_str(), table, n, 0); }

// Gathers one deck in memory. The steps share the members below and append to deck_ in the order
// the cards must stand, so they depend on being called in Build's order.
class Writer {
public:
    Writer() : deck_(DeckBlockWide) {}
    int Build(std::string *bytes);

private:
    void Opening();
    void Control();
    void Lists();
    void Conduits();
    void Junctions();
    void Storage(int i);
    void Orifice(int i, int s);
    void Weir(int i, int s);
    void Pump(int i);
    void Outfalls();
    void Boundary(int i);
    // Five pairs a line, every line beginning with the key.
    void KeyedPairs(const char *key, int grid, int inst, int n);

    Deck deck_;
    bool floma_ = false;
    FlomaText hp4_;
    // Stays 0 unless the inlet is of the FLOMA kind; it then goes into the last field of B3 and
    // decides whether card lines are copied.
    long njsw_ = 0;
    long nc_ = 0, nj_ = 0;
    // Indexed directly by the number of the list's screen, 19 to 23, hence 24 places of which the
    // lower ones stay unused.
    int listcount_[24] = {};
    std::vector<std::string> items_[24];
};

// Reads the companion text and the two counts first, since every later step relies on them, then
// writes the card groups in order. Control must run before Lists because it collects the items
// that Lists writes.
int Writer::Build(std::string *bytes)
{
    // Cleared before anything can fail, so a return with DYN_NOFLOMA leaves an empty string and
    // not an earlier deck.
    bytes->clear();
    std::string inlet = FieldText(1, 2, 1);
    floma_ = EditdInletKindOf(inlet.c_str()) == EDITD_INLET_FLOMA;
    if (floma_) {
        if (FlomaReadText(FlomaCompanion(inlet.c_str(), ".HP4").c_str(), &hp4_) != FLOMA_OK)
            return DYN_NOFLOMA;
        njsw_ = FlomaFirstInteger(hp4_);
    }
    // These two counts bound every loop over conduits and junctions below; the loop index is the
    // instance number, counted from 1.
    nc_ = EditdCount(FieldText(2, 1, 1).c_str(), 2, 1);
    nj_ = EditdCount(FieldText(2, 2, 1).c_str(), 2, 2);

    Opening();
    Control();
    Lists();
    Conduits();
    Junctions();
    Outfalls();
    if (floma_ && njsw_ > 0) {
        std::string line;
        for (int n = 2; FlomaLine(hp4_, n, &line); n++)
            deck_.Line(line);  // a last line without a line end gets one
    }
    deck_.End();
    *bytes = deck_.Bytes();
    return DYN_OK;
}

void Writer::Opening()
{
    deck_.Line(floma_ ? "QL 1 0 0" : "QL 1 8 0");
    deck_.Line("QM 4 1 2 3 10");
    // Only an inlet that is not of the FLOMA kind is assigned as a file here; the 8 is the number
    // that the QL line carries in the same case.
    if (!floma_)
        deck_.Assign(8, FieldText(1, 2, 1));
    deck_.Line("$DYNFLO");
    deck_.Titles(FieldText(1, 1, 1).c_str());
}

void Writer::Control()
{
    int isol = Code(FieldText(2, 8, 1), kSolution, NCODES(kSolution));
    int ksuper = Code(FieldText(2, 9, 1), kFlow, NCODES(kFlow));
    // B0 and BB are left out when both of their codes are 0. One code other than 0 is enough to
    // write both fields: "Enhanced Explicit" with "Normal and dynamic" gives 1 and 0.
    if (isol || ksuper)
        deck_.Card(DeckCard("B0").Int(isol).Int(ksuper));
    int jelev = Code(FieldText(2, 10, 1), kElevation, NCODES(kElevation));
    int jdown = Code(FieldText(2, 11, 1), kOutfallDepth, NCODES(kOutfallDepth));
    if (jelev || jdown)
        deck_.Card(DeckCard("BB").Int(jelev).Int(jdown));

    // Going down from field 7 lets the lowest set field win, as it is assigned last. With fields 5
    // and 7 set, the value is first 3 and then 1. Field 4 gives 0, the same as none set.
    int hotstart = 0;
    for (int c = 7; c >= 4; c--)
        if (Set(1, c, 1))
            hotstart = c - 4;
    deck_.Card(DeckCard("B1")
                   .Integer(FieldText(1, 14, 1).c_str())
                   .Field(Real(1, 13, 1))
                   .Field(Real(1, 12, 1))
                   .Integer(FieldText(2, 4, 1).c_str())
                   .Integer(FieldText(2, 5, 1).c_str())
                   .Integer(FieldText(2, 6, 1).c_str())
                   .Int(hotstart));
    deck_.Card(DeckCard("B2")
                   .Int(Set(1, 11, 1))
                   .Int(Set(2, 7, 1))
                   .Field(Real(2, 3, 1))
                   .Integer(FieldText(1, 15, 1).c_str())
                   .Field(Real(1, 16, 1)));

    // The lists' items: their leading non-empty rows.
    for (int s = 19; s <= 23; s++) {
        int rows = RowsHeld(s);
        int n = 0;
        // The first empty row ends the list: with rows 1, 2 and 4 filled, the count is 2 and row 4
        // is not written.
        while (n < rows && !Empty(CellText(s, 1, 1, n + 1))) {
            items_[s].push_back(CellText(s, 1, 1, n + 1));
            n++;
        }
        listcount_[s] = n;
        // The count is also stored in the global screen table, so building a deck changes state
        // outside the writer.
        SI[s].nrows = (short)n;
    }
    // The count of list 23 is not among these fields; it stands on that list's own B8 card.
    deck_.Card(DeckCard("B3")
                   .Int(listcount_[19])
                   .Int(listcount_[20])
                   .Int(listcount_[21])
                   .Int(listcount_[22])
                   .Int(floma_ ? njsw_ : 0));
}

void Writer::Lists()
{
    // Ten items a line; only the first line has the key.
    auto write = [this](std::string first, const std::vector<std::string> &items) {
        // Twelve items give two lines: the key with items 1 to 10, written at the tenth, then
        // three blanks with items 11 and 12, written after the loop. Exactly ten items leave no
        // remainder, so nothing is written twice.
        std::string line = first;
        size_t n = items.size();
        for (size_t i = 1; i <= n; i++) {
            if (i > 1 && i % 10 == 1)
                line = "   " + items[i - 1];
            else
                line += " " + items[i - 1];
            if (i % 10 == 0)
                deck_.Line(line);
        }
        if (n % 10 != 0)
            deck_.Line(line);
    };
    // In the order of screens 19 to 22, so that s - 19 picks the key.
    const char *keys[] = {"B4", "B5", "B6", "B7"};
    for (int s = 19; s <= 22; s++)
        if (listcount_[s] > 0)
            write(keys[s - 19], items_[s]);
    if (listcount_[23] > 0)
        write("B8 " + std::to_string(listcount_[23]), items_[23]);
}

// Seven rows give two lines, rows 1 to 5 and rows 6 and 7, both with the key; n of 0 writes
// nothing. The caller must keep n within the rows of the grid.
void Writer::KeyedPairs(const char *key, int grid, int inst, int n)
{
    std::string line;
    for (int r = 1; r <= n; r++) {
        std::string pair = " " + RealCell(grid, 1, inst, r) + " " + RealCell(grid, 2, inst, r);
        if (r % 5 == 1)
            line = key + pair;
        else
            line += pair;
        if (r % 5 == 0)
            deck_.Line(line);
    }
    if (n % 5 != 0)
        deck_.Line(line);
}

void Writer::Conduits()
{
    for (int i = 1; i <= nc_; i++) {
        if (Empty(FieldText(3, 1, i)))
            continue;
        // Classes 6, 7 and 8 take the last two C1 values from fields of their own, class 7 only
        // the first of them. The others keep the zero texts, so every C1 card has the same number
        // of fields.
        int nklass = ctype_num(FieldText(3, 5, i).c_str());
        std::string stheta = "0.000000", sphi = "0.000000";
        if (nklass == 6) {
            stheta = Real(3, 13, i);
            sphi = Real(3, 14, i);
        } else if (nklass == 7) {
            stheta = Real(3, 17, i);
        } else if (nklass == 8) {
            stheta = Real(3, 15, i);
            sphi = Real(3, 16, i);
        }
        DeckCard c1("C1");
        c1.Field(Number(3, 1, i)).Field(Number(3, 2, i)).Field(Number(3, 3, i)).Field(Real(3, 4, i)).Int(nklass);
        for (int c = 6; c <= 12; c++)
            c1.Field(Real(3, c, i));
        deck_.Card(c1.Field(stheta).Field(sphi));
    }
    // A second pass, so that every C1 card stands before the first C2 to C4 group.
    for (int i = 1; i <= nc_; i++) {
        if (ctype_num(FieldText(3, 5, i).c_str()) != 8)
            continue;
        deck_.Card(DeckCard("C2").Field(Real(4, 2, i)).Field(Real(4, 3, i)).Field(Real(4, 4, i)));
        // The limited count is used both on C3 and for the C4 pairs, so the number announced
        // always agrees with the pairs that follow.
        int numst = GridRows(5, 4, 5, i);
        deck_.Card(DeckCard("C3")
                       .Integer(FieldText(4, 1, i).c_str())
                       .Int(numst)
                       .Field(Real(4, 6, i))
                       .Field(Real(4, 7, i))
                       .Field("0.0")
                       .Field("0.0")
                       .Field(Real(4, 8, i))
                       .Field(Real(4, 9, i))
                       .Field(Real(4, 10, i)));
        KeyedPairs("C4", 5, i, numst);
    }
}

// Makes one pass over the junctions for each kind of card, which keeps all D1 cards together, then
// E, F, G and H. The junction's index also selects the instance on the storage, orifice, weir and
// pump screens.
void Writer::Junctions()
{
    for (int i = 1; i <= nj_; i++) {
        DeckCard d1("D1");
        d1.Field(Number(6, 1, i));
        for (int c = 2; c <= 5; c++)
            d1.Field(Real(6, c, i));
        deck_.Card(d1);
    }
    for (int i = 1; i <= nj_; i++)
        if (Set(6, 6, i))
            Storage(i);
    for (int i = 1; i <= nj_; i++) {
        if (Set(6, 7, i))
            Orifice(i, 9);
        if (Set(6, 8, i))
            Orifice(i, 11);
    }
    for (int i = 1; i <= nj_; i++) {
        if (Set(6, 9, i))
            Weir(i, 13);
        if (Set(6, 10, i))
            Weir(i, 14);
    }
    for (int i = 1; i <= nj_; i++)
        if (Set(6, 11, i))
            Pump(i);
}

void Writer::Storage(int i)
{
    // The first set flag wins: with fields 4 and 5 both set, the type is 2.
    int type = Set(7, 3, i) ? 1 : Set(7, 4, i) ? 2 : Set(7, 5, i) ? 3 : 0;
    DeckCard e1("E1");
    e1.Field(Number(7, 1, i)).Field(Real(7, 6, i));
    std::vector<std::pair<std::string, std::string>> pairs;
    if (type == 1) {
        e1.Field(Real(7, 7, i));
    } else if (type == 2) {
        int numst = GridRows(8, 7, 8, i);
        e1.RealValue(-1.0).Int(numst);
        for (int r = 1; r <= numst; r++)
            pairs.push_back({RealCell(8, 1, i, r), RealCell(8, 2, i, r)});
    } else if (type == 3) {
        // Type 3 has a single pair of its own fields, marked by the fixed values 1.0 and -2, where
        // type 2 has -1.0 and the number of pairs.
        e1.RealValue(1.0).Int(-2);
        pairs.push_back({Real(7, 9, i), Real(7, 10, i)});
    } else {
        // No type chosen: the area that tells the type is 0.
        e1.RealValue(0.0);
    }
    deck_.Card(e1);
    // Five pairs a line; the key only before the first.
    std::string line = "E2 ";
    for (size_t k = 1; k <= pairs.size(); k++) {
        line += "   " + pairs[k - 1].first + " " + pairs[k - 1].second;
        if (k % 5 == 0) {
            deck_.Line(line);
            line.clear();
        }
    }
    // Without pairs the line still holds the bare key, but the remainder is 0 and no E2 is
    // written.
    if (pairs.size() % 5 != 0)
        deck_.Line(line);
}

void Writer::Orifice(int i, int s)
{
    // Screen 11 has one more value for F1 in field 6, which moves its row count from field 6 to
    // field 7. The rows of either screen are in the grid numbered one higher, 10 or 12.
    bool side = s == 11;
    deck_.Card(DeckCard("F1")
                   .Field(Number(s, 1, i))
                   .Field(Number(s, 2, i))
                   .Int(Code(FieldText(s, 3, i), kOrifice, NCODES(kOrifice)))
                   .Field(Real(s, 4, i))
                   .Field(Real(s, 5, i))
                   .Field(side ? Real(11, 6, i) : "0.000000"));
    int ntime = GridRows(s + 1, s, side ? 7 : 6, i);
    for (int r = 1; r <= ntime; r++) {
        std::string values = RealCell(s + 1, 1, i, r) + " " + RealCell(s + 1, 2, i, r) + " " + RealCell(s + 1, 3, i, r);
        // The key and the count stand on the first line only: three rows give one line starting
        // "F2 3" and two starting with blanks.
        deck_.Line(r == 1 ? "F2 " + std::to_string(ntime) + " " + values : "     " + values);
    }
}

void Writer::Weir(int i, int s)
{
    DeckCard g1("G1");
    g1.Field(Number(s, 1, i)).Field(Number(s, 2, i)).Int(Code(FieldText(s, 3, i), kWeir, NCODES(kWeir)));
    for (int c = 4; c <= 7; c++)
        g1.Field(Real(s, c, i));
    deck_.Card(g1);
}

void Writer::Pump(int i)
{
    // An unmatched type is 0 and shares the last branch below with type 3 for its four values, but
    // ends in a single card as types 1 and 2 do. Type 2 has two values and fills the other places
    // with zeros.
    int iptyp = Code(FieldText(15, 3, i), kPump, NCODES(kPump));
    std::vector<std::string> volumes;
    if (iptyp == 1)
        volumes = {Real(15, 7, i), Real(15, 8, i), Real(15, 9, i), Real(15, 10, i)};
    else if (iptyp == 2)
        volumes = {Real(15, 11, i), Real(15, 12, i), "0.000000", "0.000000"};
    else
        volumes = {Real(15, 13, i), Real(15, 14, i), Real(15, 15, i), Real(15, 16, i)};
    DeckCard h1("H1");
    h1.Int(iptyp).Field(Number(15, 1, i)).Field(Number(15, 2, i));
    for (int c = 4; c <= 6; c++)
        h1.Field(Real(15, c, i));
    for (const std::string &v : volumes)
        h1.Field(v);
    if (iptyp != 3) {
        deck_.Card(h1);
        return;
    }
    // A dynamic-head pump: one card for each pair of switch depths.
    int rows = RowsHeld(16);
    for (int r = 1; r <= rows; r++) {
        std::string on = CellText(16, 1, i, r), off = CellText(16, 2, i, r);
        if (Empty(on) || Empty(off))
            continue;
        // A copy for each row: fields added to h1 itself would pile up, and the second card would
        // also carry the first row's depths.
        DeckCard row = h1;
        deck_.Card(row.Field(DeckRealText(on.c_str())).Field(DeckRealText(off.c_str())));
    }
}

void Writer::Outfalls()
{
    // The same order as the numbering loop below: all junctions with field 12 set, then those with
    // field 13. With field 12 set on junction 3 and field 13 on junction 1, I1 numbers junction 3
    // as 1, I2 numbers junction 1 as 2, and the boundary groups follow as 3, 1. Changing one loop
    // alone would give outfalls each other's boundary data.
    std::vector<int> order;
    for (int c : {12, 13})
        for (int i = 1; i <= nj_; i++)
            if (Set(6, c, i))
                order.push_back(i);
    int n = 1;
    for (int c : {12, 13})
        for (int i = 1; i <= nj_; i++)
            if (Set(6, c, i))
                deck_.Card(DeckCard(c == 12 ? "I1" : "I2").Field(Number(6, 1, i)).Int(n++));
    for (int i : order)
        Boundary(i);
}

void Writer::Boundary(int i)
{
    // The type decides what follows J1: types 2, 3 and 4 have a J2 with one, eight and two values,
    // and types 4 and 5 go on to J3 and J4. Any other type ends with J1.
    int ntide = btype_num(FieldText(6, 14, i).c_str());
    deck_.Card(DeckCard("J1").Int(ntide));
    if (ntide == 2) {
        deck_.Card(DeckCard("J2").Field(Real(17, 2, i)));
    } else if (ntide == 4) {
        deck_.Card(DeckCard("J2").Field(Real(17, 2, i)).Field(Real(17, 3, i)));
    } else if (ntide == 3) {
        DeckCard j2("J2");
        for (int c = 2; c <= 9; c++)
            j2.Field(Real(17, c, i));
        deck_.Card(j2);
    }
    if (ntide != 4 && ntide != 5)
        return;
    int ni = GridRows(18, 17, 11, i);
    int nchtid = Set(17, 13, i);
    // Type 5 has a fixed 0 in the place of the input choice and no last value from field 12.
    if (ntide == 5)
        deck_.Card(DeckCard("J3").Int(0).Int(ni).Int(nchtid));
    else
        deck_.Card(DeckCard("J3")
                       .Int(Code(FieldText(17, 10, i), kTideInput, NCODES(kTideInput)))
                       .Int(ni)
                       .Int(nchtid)
                       .Field(Real(17, 12, i)));
    KeyedPairs("J4", 18, i, ni);
}

}  // namespace

int BuildDynfloDeck(std::string *bytes)
{
    // A new writer for each call, since the deck and the list items only ever grow.
    Writer w;
    return w.Build(bytes);
}

std::string DynfloDeckName() { return DeckBaseName(inputfilename) + ".run"; }

// The deck is built whole before the file is touched, so a companion that cannot be read leaves an
// earlier deck file as it was. The message may be null and is set only on failure.
int WriteDynfloDeck(std::string *message)
{
    std::string bytes;
    if (BuildDynfloDeck(&bytes) != DYN_OK) {
        if (message)
            *message = DYN_FLOMA_MESSAGE;
        return DYN_NOFLOMA;
    }
    std::string error;
    if (!DeckWriteFile(DynfloDeckName(), bytes, &error)) {
        if (message)
            *message = error + " The deck was not written.";
        return DYN_NODECK;
    }
    return DYN_OK;
}
