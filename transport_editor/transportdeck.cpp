// window-free: the transport deck writer, cards A1 to Q1 from the value store,
// the pipe files and the hydrograph program's companions.
#include "transportdeck.h"

#include "deck.h"
#include "editbrules.h"
#include "eltypes.h"
#include "globals.h"
#include "pipefile.h"
#include "rdfloma.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// Longest scan of the element grid.
const int ELEMENTS = 100;

// The deck takes only the fields a screen has now: a saved input file may
// have given a screen fewer fields than its definition.
std::string Value(int s, int c) { return IsScreenField(s, c) ? FieldText(s, c) : std::string(); }
std::string Cell(int s, int c, int r) { return IsScreenField(s, c) ? CellText(s, c, 1, r) : std::string(); }

bool Set(int s, int c) { return DeckFlag(Value(s, c).c_str()); }

std::string TrimEnd(const std::string &t)
{
    // Only trailing blanks go: "12  " becomes "12", a leading blank stays, and a text of blanks
    // only becomes empty.
    size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
}

bool BeginsNoCase(const std::string &text, const char *head)
{
    size_t n = strlen(head);
    return text.size() >= n && DeckSameText(text.substr(0, n).c_str(), head);
}

// The rows of the element grid in use: up to the first without a number (a
// number of blanks only is none), at most 100.
int ElementRows()
{
    int last = RowsWithin(3, ELEMENTS);
    for (int r = 1; r <= last; r++)
        if (DeckBlank(Cell(3, 1, r).c_str()))
            return r - 1;
    return last;
}

// An element number of E1 fields 2 to 4: without its trailing blanks; "0"
// for an empty one or one that begins with a blank.
std::string ElementNumber(const std::string &t)
{
    // "12  " gives "12", but " 12" gives "0". The result is never empty, because an empty field on
    // a blank-separated card would shift the fields after it.
    if (t.empty() || t[0] == ' ')
        return "0";
    return TrimEnd(t);
}

// The storm date "mm/dd/yy" as yymmdd: the numbers of characters 7-8, 1-2
// and 4-5, six digits with their leading zeros.  A date typed with blanks for
// its zeros (" 7/ 4/95", which the date check passes) gives 950704 too, never
// a field with blanks in it, which the engine would read as three.
std::string DateText(const std::string &t)
{
    char b[32];
    // The padding matters for early years: "07/04/00" yields the number 704, written as 000704.
    snprintf(b, sizeof b, "%06ld", DeckYymmdd(t.c_str()));
    return b;
}

// Hydrograph-program mode: the three characters from the first "." of the
// inflow file's name are ".hp", case ignored.
bool FlomaInflow(const std::string &inflow)
{
    // The folder part is cut off first, so a dot in a folder name does not count. "run.HP1"
    // matches, while "run.a.hp1" does not, since its first dot begins ".a.hp1".
    size_t cut = inflow.find_last_of("\\/:");
    std::string file = cut == std::string::npos ? inflow : inflow.substr(cut + 1);
    size_t dot = file.find('.');
    return dot != std::string::npos && BeginsNoCase(file.substr(dot), ".hp");
}

// Valid for true arrays only; given a pointer, it would divide the pointer's size instead of the
// table's.
#define NCODES(t) ((int)(sizeof(t) / sizeof((t)[0])))

const DeckCode kLandUse[] = {
    {"Single-F R", 1}, {"Multi-F R", 2}, {"Commercial", 3}, {"Industrial", 4}, {"U/P lands", 5}};
const DeckCode kMetering[] = {{"Metered", 1}, {"No metered", 2}};
// Two of the three texts share code 0, which is also what Code gives for an unmatched choice, so
// the card alone does not tell these cases apart.
const DeckCode kUnit[] = {{"Thousand gal/mo", 0}, {"Thousand cfs/mo", 1}, {"Thousand m3/mo", 0}};
const DeckCode kNoYes[] = {{"No", 0}, {"Yes", 1}};

// A choice that matches none of its texts, or is left empty, gives 0.
int Code(const std::string &text, const DeckCode *table, int n) { return DeckCodeOf(text.c_str(), table, n, 0); }

// Builds one deck in memory, in card order, from the screens' values. A step that can fail returns
// false after Fail has kept the result and message, and Build then runs no further steps. Use a
// new Writer for each deck, since the lines already added are not cleared.
class Writer {
public:
    Writer() : deck_(DeckBlockWide) {}
    int Build(std::string *message);
    const std::string &Bytes() const { return deck_.Bytes(); }

private:
    bool Fail(int result, const std::string &message);
    bool Floma();
    void Opening();
    void Control();
    bool Shapes();
    void Elements();
    bool Pipes(const char *prefix);
    bool Pollutants();
    void Lists();
    void Infiltration();
    void DryWeather();
    void ProcessFlows();
    void Subareas();
    bool Copy(const std::string &file);

    // State passed between the steps: Build sets inflow_ and floma_, Floma fills hp1_ and hp3_,
    // and Control sets npoll_, which the pollutant, infiltration and dry-weather cards need later.
    Deck deck_;
    std::string inflow_;
    bool floma_ = false;
    FlomaHp1 hp1_;
    std::vector<std::string> hp3_;
    int npoll_ = 0;
    int result_ = TRN_OK;
    std::string message_;
};

// Always returns false, so a step can record its failure and leave in one statement.
bool Writer::Fail(int result, const std::string &message)
{
    result_ = result;
    message_ = message;
    return false;
}

// The hydrograph program's companions, read before anything is written.
bool Writer::Floma()
{
    // hp1_ supplies the B1 input count and a card for Lists; hp3_ is held until Build adds its
    // lines at the end of the deck.
    if (FlomaReadHp1(inflow_.c_str(), &hp1_) != FLOMA_OK || FlomaReadHp3(inflow_.c_str(), &hp3_) != FLOMA_OK)
        return Fail(TRN_NOFLOMA, TRN_FLOMA_MESSAGE);
    return true;
}

void Writer::Opening()
{
    bool transfer = RowsHeld(14) > 0;
    deck_.Line(transfer ? "QL 1 8 9" : "QL 1 8 0");
    deck_.Line("QM 7 1 2 3 10 11 12 13");
    if (!floma_)
        deck_.Assign(8, inflow_);
    if (transfer)
        deck_.Assign(9, DeckBaseName(inputfilename) + ".int");
    deck_.Line("$TRANSPORT");
    deck_.Titles(Value(1, 1).c_str());
}

void Writer::Control()
{
    npoll_ = SI[4].display != 0 ? RowsHeld(4) : 0;
    deck_.Card(DeckCard("B1")
                   .Integer(Value(1, 8).c_str())
                   .Int(floma_ ? hp1_.ninput : 0)
                   .Int(RowsHeld(15))
                   .Int(RowsHeld(16))
                   .Int(RowsHeld(14))
                   .Int(Set(13, 1) ? 0 : 1)
                   .Int(npoll_)
                   .Integer(Value(1, 9).c_str())
                   .Field(DateText(Value(1, 6)))
                   .Int(Set(2, 5) ? 0 : 1)
                   .Integer(Value(13, 3).c_str()));
    DeckCard b2("B2");
    for (int c : {10, 11, 3, 7, 4, 5})
        b2.Real(Value(1, c).c_str());
    deck_.Card(b2);
    deck_.Card(DeckCard("B3").Int(floma_ ? 1 : 0).Int(Set(2, 1) ? 1 : 0).Int(Set(2, 2) ? 1 : 0).Int(Set(2, 3) ? 1 : 0));
}

// The file of a pipe-file TYPE, copied line by line.
bool Writer::Copy(const std::string &file)
{
    // The whole file is read before its first line is added, so an unreadable file leaves no part
    // of itself in the deck.
    std::vector<std::string> lines;
    if (PipeReadFile(file.c_str(), &lines) != FLOMA_OK)
        return Fail(TRN_NOPIPE, "The pipe file " + file + " cannot be read.");
    for (const std::string &l : lines)
        deck_.Line(l);
    return true;
}

// C1 and the user-supplied shapes: one file as it stands, two merged.
bool Writer::Shapes()
{
    // The shape list is global and outlives the Writer, so it is emptied first; otherwise shapes
    // from an earlier build would be counted again. Its entries are numbered from 1.
    nshape = 0;
    for (int k = 1; k <= MAX_USER_SHAPES; k++)
        shape[k].clear();
    int rows = ElementRows();
    for (int r = 1; r <= rows && nshape < MAX_USER_SHAPES; r++) {
        std::string type = Cell(3, 5, r);
        // A type for which shape_index already gives a number is not entered again, so several
        // elements can share one shape file.
        if (BeginsNoCase(type, "XSHAP") && !shape_index(type.c_str()))
            shape[++nshape] = type;
    }
    // The count goes out before the shape lines it announces. With no user shapes, this card is
    // all that is written here.
    deck_.Card(DeckCard("C1").Int(nshape).Int(Set(13, 2) ? 0 : 1));
    if (nshape == 1)
        return Copy(shape[1]);
    if (nshape == 2) {
        std::vector<std::string> lines[2], merged;
        for (int k = 0; k < 2; k++)
            if (PipeReadFile(shape[k + 1].c_str(), &lines[k]) != FLOMA_OK)
                return Fail(TRN_NOPIPE, "The pipe file " + shape[k + 1] + " cannot be read.");
        if (!PipeMergeShapes(lines[0], lines[1], &merged)) {
            // If the first file is long enough, the second must be the short one; when both are
            // short, the first is named.
            const std::string &shortone = lines[0].size() < PIPE_SHAPE_HEAD ? shape[1] : shape[2];
            return Fail(TRN_NOPIPE, "The user-supplied shape " + shortone + " holds fewer than seven lines.");
        }
        for (const std::string &l : merged)
            deck_.Line(l);
    }
    return true;
}

void Writer::Elements()
{
    int rows = ElementRows();
    for (int r = 1; r <= rows; r++) {
        DeckCard e1("E1");
        // No "0" is needed here, because ElementRows stops before the first row with a blank
        // number.
        e1.Field(TrimEnd(Cell(3, 1, r)));
        for (int c = 2; c <= 4; c++)
            e1.Field(ElementNumber(Cell(3, c, r)));
        e1.Int(type_num(Cell(3, 5, r).c_str()));
        for (int c = 6; c <= 12; c++)
            e1.Real(Cell(3, c, r).c_str());
        deck_.Card(e1);
    }
}

// The XHEC2 or XTANK files of the element rows, each file once.
bool Writer::Pipes(const char *prefix)
{
    // Build calls this once for each prefix, on either side of the F1 cards. Names are compared
    // whole and without case, so "XHEC2A" and "xhec2a" are copied once, at the first row that uses
    // them.
    std::vector<std::string> copied;
    int rows = ElementRows();
    for (int r = 1; r <= rows; r++) {
        std::string type = Cell(3, 5, r);
        if (!BeginsNoCase(type, prefix))
            continue;
        bool seen = false;
        for (const std::string &t : copied)
            seen = seen || DeckSameText(t.c_str(), type.c_str());
        if (seen)
            continue;
        if (!Copy(type))
            return false;
        copied.push_back(type);
    }
    return true;
}

bool Writer::Pollutants()
{
    for (int r = 1; r <= npoll_; r++) {
        DeckCard f1("F1");
        std::string name = Cell(4, 1, r);
        // Both forms put four fields before the eleven reals. In hydrograph mode these are 0, the
        // quoted name and unit, and the third column; otherwise they are the pollutant's table
        // number and three placeholders.
        if (floma_) {
            f1.Int(0).Quoted(name.c_str()).Quoted(Cell(4, 2, r).c_str()).Raw(Cell(4, 3, r).c_str());
        } else {
            int j = EditbPollutantIndex(name.c_str());
            // Index 0 means that the name is not in the table, which ends the whole build.
            if (j == 0)
                return Fail(TRN_POLLUTANT, TRN_POLLUTANT_MESSAGE);
            f1.Int(j).Field("' '").Field("' '").Int(0);
        }
        for (int c = 4; c <= 14; c++)
            f1.Real(Cell(4, c, r).c_str());
        deck_.Card(f1);
    }
    return true;
}

void Writer::Lists()
{
    if (RowsHeld(14) > 0) {
        DeckCard h1("H1");
        for (int r = 1; r <= RowsHeld(14); r++)
            h1.Field(TrimEnd(Cell(14, 1, r)));
        deck_.Card(h1);
    }
    if (floma_ && hp1_.hasCard)
        deck_.Line(hp1_.card);
    if (RowsHeld(17) > 0) {
        DeckCard i2("I2");
        i2.Int(RowsHeld(17));
        for (int r = 1; r <= RowsHeld(17); r++)
            i2.Field(TrimEnd(Cell(17, 1, r)));
        deck_.Card(i2);
    }
    for (int s : {15, 16}) {
        if (RowsHeld(s) == 0)
            continue;
        DeckCard j(s == 15 ? "J1" : "J2");
        for (int r = 1; r <= RowsHeld(s); r++)
            j.Field(TrimEnd(Cell(s, 1, r)));
        deck_.Card(j);
    }
}

void Writer::Infiltration()
{
    // A concentration of a pollutant beyond the screen's four reads as 0.
    DeckCard k1("K1");
    // Four general values come first, then one for each pollutant: with npoll_ 3, the card holds
    // seven fields.
    for (int c = 1; c <= 4 + npoll_; c++)
        k1.Real(Value(5, c).c_str());
    deck_.Card(k1);
    DeckCard k2("K2");
    for (int r = 1; r <= 12; r++)
        k2.Integer(Cell(6, 2, r).c_str());
    deck_.Card(k2);
}

void Writer::DryWeather()
{
    // Without pollutants only L1 and M1 are written; with any, L1 to L3 and M1 to M4. Each M card
    // spreads 24 rows over two lines of twelve.
    for (int c = 2; c <= (npoll_ > 0 ? 4 : 2); c++) {
        DeckCard l(c == 2 ? "L1" : c == 3 ? "L2" : "L3");
        for (int r = 1; r <= 7; r++)
            l.Real(Cell(7, c, r).c_str());
        deck_.Card(l);
    }
    for (int k = 1; k <= (npoll_ != 0 ? 4 : 1); k++) {
        std::string key = "M" + std::to_string(k);
        // The key-less continuation line: two blanks, then each field after
        // one blank.
        DeckCard first(key.c_str()), rest("  ");
        for (int r = 1; r <= 12; r++)
            first.Real(Cell(8, k, r).c_str());
        for (int r = 13; r <= 24; r++)
            rest.Real(Cell(8, k, r).c_str());
        deck_.Card(first);
        deck_.Card(rest);
    }
    // The first and third fields are the counts that Subareas and ProcessFlows read again for
    // their Q1 and P1 cards. The second is 1 when process flows are switched on, else 2.
    deck_.Card(DeckCard("N1")
                   .Integer(Value(9, 1).c_str())
                   .Int(Set(9, 7) ? 1 : 2)
                   .Integer(Value(9, 2).c_str())
                   .Integer(Value(9, 3).c_str())
                   .Real(Value(9, 4).c_str())
                   .Real(Value(9, 5).c_str())
                   .Real(Value(9, 6).c_str()));
    DeckCard o1("O1"), o2("O2");
    for (int c = 1; c <= 4; c++)
        o1.Real(Value(10, c).c_str());
    for (int c = 5; c <= 12; c++)
        o2.Real(Value(10, c).c_str());
    deck_.Card(o1);
    deck_.Card(o2);
}

void Writer::ProcessFlows()
{
    if (!Set(9, 7))
        return;
    int npf = RowsWithin(11, DeckInteger(Value(9, 2).c_str()));
    for (int r = 1; r <= npf; r++) {
        DeckCard p1("P1");
        p1.Raw(Cell(11, 1, r).c_str());
        for (int c = 2; c <= 4; c++)
            p1.Real(Cell(11, c, r).c_str());
        deck_.Card(p1);
    }
}

void Writer::Subareas()
{
    int ktnum = RowsWithin(12, DeckInteger(Value(9, 1).c_str()));
    for (int r = 1; r <= ktnum; r++) {
        DeckCard q1("Q1");
        q1.Integer(Cell(12, 1, r).c_str()).Raw(Cell(12, 2, r).c_str());
        q1.Int(Code(Cell(12, 3, r), kLandUse, NCODES(kLandUse)));
        q1.Int(Code(Cell(12, 4, r), kMetering, NCODES(kMetering)));
        q1.Int(Code(Cell(12, 5, r), kUnit, NCODES(kUnit)));
        q1.Int(Code(Cell(12, 6, r), kNoYes, NCODES(kNoYes)));
        for (int c = 7; c <= 19; c++)
            q1.Real(Cell(12, c, r).c_str());
        deck_.Card(q1);
    }
}

int Writer::Build(std::string *message)
{
    // The inflow name and mode come first because Floma, Opening, Control, Pollutants and Lists
    // depend on them.
    inflow_ = Value(1, 2);
    floma_ = FlomaInflow(inflow_);
    bool ok = (!floma_ || Floma());
    if (ok) {
        Opening();
        Control();
        ok = Shapes();
    }
    if (ok) {
        Elements();
        // The order of the calls is the order in the deck: XHEC2 files, F1 cards, XTANK files. The
        // first failure skips the rest.
        ok = Pipes("XHEC2") && Pollutants() && Pipes("XTANK");
    }
    if (ok) {
        Lists();
        if (Set(2, 1))
            Infiltration();
        if (Set(2, 2))
            DryWeather();
        ProcessFlows();
        Subareas();
        if (floma_)
            for (const std::string &l : hp3_)
                deck_.Line(l);
        deck_.End();
    }
    // The message pointer may be null; on success the text is cleared.
    if (message)
        *message = ok ? std::string() : message_;
    return ok ? TRN_OK : result_;
}

}  // namespace

// A failed build can leave a partly filled deck in the Writer, so the bytes are handed over only
// on TRN_OK and are empty otherwise. bytes must not be null.
int BuildTransportDeck(std::string *bytes, std::string *message)
{
    Writer w;
    int rc = w.Build(message);
    *bytes = rc == TRN_OK ? w.Bytes() : std::string();
    return rc;
}

// Shares its base name with the ".int" file that Opening assigns to unit 9.
std::string TransportDeckName() { return DeckBaseName(inputfilename) + ".run"; }

int WriteTransportDeck(std::string *message)
{
    std::string bytes, why;
    int rc = BuildTransportDeck(&bytes, &why);
    std::string deckname = TransportDeckName();
    if (rc == TRN_NOPIPE)
        why += " The model input deck " + deckname + " was not written.";
    // The file is written only after a complete build, so a failed build does not touch an
    // existing deck. A failed write changes the result to TRN_NODECK.
    if (rc == TRN_OK && !DeckWriteFile(deckname, bytes, &why)) {
        why += " The model input deck " + deckname + " was not written.";
        rc = TRN_NODECK;
    }
    if (message)
        *message = rc == TRN_OK ? std::string() : why;
    return rc;
}
