// window-free: the runoff deck import, card by card into the value store.
#include "runoffimport.h"

#include "deck.h"
#include "file.h"
#include "storage.h"
#include "strutil.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Run refuses a card with a higher code than this until a B1 card has been handled.
const int CODE_B1 = 709;

// `set` counts from 0 within `fields`. Callers check its range first, because an index outside the
// list would turn every box off. For example, the fields {2,4}, {2,5}, {2,6} with set 1 become
// "F", "T", "F".
void Flags(const std::vector<std::pair<int, int>> &fields, int set)
{
    for (size_t i = 0; i < fields.size(); i++)
        ImportPut(fields[i].first, fields[i].second, (int)i == set ? "T" : "F");
}

std::string Format(const char *fmt, long a)
{
    // `fmt` must take exactly one long; a result over 31 characters is cut.
    char b[32];
    snprintf(b, sizeof b, fmt, a);
    return b;
}

// A "mm/dd/yy" text of month, day and year, each of two digits as the
// editor's date fields and their checks take them (a date with a leading
// blank is no date there).
std::string Date(long month, long day, long year)
{
    // Three 64-bit longs of up to 20 characters, two slashes and the terminator need 63 bytes, so
    // odd values in a deck still fit.
    char b[64];
    snprintf(b, sizeof b, "%02ld/%02ld/%02ld", month, day, year);
    return b;
}

// A date yymmdd.
std::string Yymmdd(long v) { return Date((v % 10000) / 100, v % 100, v / 10000); }

// The choice texts of the cards' codes.
const std::vector<ImportCoded> kChannel = {{1, "trapezoidal"}, {2, "circular"},    {3, "dummy"},
                                           {4, "parabolic"},   {5, "trap w/weir"}, {6, "cir w/weir"},
                                           {7, "par w/weir"}};
const std::vector<ImportCoded> kWeir = {{0, "B N weir"}, {1, "V N weir"}, {2, "Orifice"}};
const std::vector<ImportCoded> kYesNo = {{0, "Yes"}, {1, "No"}};
const std::vector<ImportCoded> kMethod = {{0, "Power-linear"}, {1, "Exponential"}, {2, "Michaelis-Menton"}};
const std::vector<ImportCoded> kDepend = {{0, "F(gutter len)"}, {1, "F(area)"}, {2, "Constant"}};
const std::vector<ImportCoded> kUnitKind = {{0, "mg/l"}, {1, "MPN/l"}, {2, "OTHER"}};
const std::vector<ImportCoded> kBuildup = {{0, "Fraction"}, {1, "Power-linear"}, {2, "Exponential"},
                                           {3, "Mich-Men"}, {4, "No buildup"}};
const std::vector<ImportCoded> kWashoff = {{0, "Power-Exp"}, {1, "R.Curve/N"}, {2, "R.Curve/B"}};
const std::vector<ImportCoded> kNoYes = {{0, "No"}, {1, "Yes"}};
const std::vector<ImportCoded> kUnits = {
    {0, "Seconds"}, {1, "Minutes"}, {2, "Hours"}, {3, "Days"}, {4, "Ending Date (mm/dd/yy)"}};

bool DefaultExists(const std::string &name) { return bexists(name.c_str()); }

class Importer : CardImport {
public:
    Importer(CardReader &deck, ImportFileExists exists)
        : CardImport(deck, "$RUNOFF"), exists_(exists ? exists : DefaultExists)
    {
    }
    int Run(std::string &errmsg, bool *unended);

private:
    bool RunoffLater();
    void Handle();

    void NumberCells(int s, int r, int firstcol, int lastcol, int firstfield)
    {
        for (int c = firstcol; c <= lastcol; c++)
            NumberCell(s, c, r, firstfield + c - firstcol);
    }
    void CodeCell(int s, int c, int r, int f, const std::vector<ImportCoded> &table)
    {
        if (const char *t = ImportCodeText(deck_.get_value(f), table))
            ImportPutCell(s, c, r, t);
    }
    // The next row of a grid that cards fill one after the other; 0 (and
    // the import fails) when the grid holds no more rows.
    int NextRow(int s, int *row)
    {
        if (*row >= MaxRows(s)) {
            TooMany(s);
            return 0;
        }
        return ++*row;
    }
    // A deck with more rows of a kind than its screen holds is refused: a
    // deck of the rows that fit would be another model.
    void TooMany(int s);

    void Assign();
    void B1();
    void B2();
    void B3();
    void Channels();
    void Subcatchments();
    void PerSubcatchment(int s, int lastcol);
    void LandUses();
    void Constituents();
    void Fractions();
    void J1();
    void J5();
    void M1();
    void M2();
    void M3();
    void M4();

    ImportFileExists exists_;
    bool hasmet_ = false;
    long metunit_ = 0;
    long snow_ = 0;
    bool b1_ = false;
    bool runoff_ = false;
    // Code of the last card that Run passed on. Cards that a method takes through Continue do not
    // update it.
    int highest_ = 0;
};

// What the rows of a grid that cards fill are, as the refusal names them.
const char *RowsOf(int s)
{
    switch (s) {
    case 7:
        return "constituents";
    case 8:
        return "land uses";
    case 9:
        return "constituent fractions";
    case 11:
        return "channels";
    case 13:
        return "subcatchments";
    case 20:
        return "print periods";
    case 21:
        return "channels or inlets for printing inflows";
    case 22:
        return "channels or inlets for printing outflows";
    case 23:
        return "channels for printing depths";
    }
    return "rows";
}

void Importer::TooMany(int s)
{
    Fail(code_, "The deck holds more than " + std::to_string(MaxRows(s)) + " " + RowsOf(s));
}

// True when a "$RUNOFF" card follows (up to "$ENDPROGRAM"); the read
// position stays where it was.
bool Importer::RunoffLater()
{
    size_t back = deck_.Tell();
    std::string line, key;
    bool found = false;
    // The search ends at "$ENDPROGRAM", so a "$RUNOFF" behind that line does not count.
    while (!found && deck_.get_a_line(line, key) && key != "$ENDPROGRAM")
        found = key == "$RUNOFF";
    deck_.Seek(back);
    return found;
}

void Importer::Assign()
{
    // Without an earlier QM card, or with another unit number, the card is passed over without an
    // error.
    if (!hasmet_ || deck_.get_value(1) != metunit_)
        return;
    std::string met = PathWithoutExtension(deck_.get_ch_item(2).c_str()) + ".MET";
    // The name goes in whole or not at all.
    if (ImportFits(1, 2, met) && exists_(met))
        ImportPut(1, 2, met);
}

// Has to run before the cards that fill the grids, since it empties those grids; Run enforces this
// through b1_. A flag field with a value outside its range leaves its boxes as they stand.
void Importer::B1()
{
    b1_ = true;
    long f = deck_.get_value(1);
    if (f == 0 || f == 1)
        Flags({{2, 11}, {2, 12}}, (int)f);
    snow_ = deck_.get_value(2);
    if (snow_ >= 0 && snow_ <= 2)
        Flags({{2, 4}, {2, 5}, {2, 6}}, (int)snow_);
    f = deck_.get_value(4);
    if (f == 0)
        ImportPut(12, 2, "Horton");
    else if (f == 1)
        ImportPut(12, 2, "Green-Ampt");
    long quality = deck_.get_value(5);
    if (quality == 1 || quality == 0)
        ImportPut(2, 2, quality == 1 ? "T" : "F");
    // The order is reversed against field 1: here 1 selects the first box, {2, 8}, and 0 the
    // second, {2, 9}.
    f = deck_.get_value(6);
    if (f == 1 || f == 0)
        Flags({{2, 8}, {2, 9}}, f == 1 ? 0 : 1);
    Text(1, 3, 7);
    Text(1, 4, 8);
    // The card gives the day before the month. Fields 9 to 11 of 15, 7 and 93 become "07/15/93".
    ImportPut(1, 5, Date(deck_.get_value(10), deck_.get_value(9), deck_.get_value(11)));

    // The element grids whose cards this deck calls for hold its rows
    // alone: the defaults' rows go.
    for (int s : {11, 13, 14, 20, 21, 22, 23})
        ImportClearGrid(s);
    // Screen 15 is filled by I1 cards and screen 16 by I2 cards; the latter is emptied only for
    // snow_ 2.
    if (snow_ == 1 || snow_ == 2)
        ImportClearGrid(15);
    if (snow_ == 2)
        ImportClearGrid(16);
    if (quality == 1)
        for (int s : {7, 8, 9, 10, 17, 18})
            ImportClearGrid(s);
}

// Field 1 picks one of three boxes: 0 the first, 1 the second, and any other value the third,
// where its digits also name a combination.
void Importer::B2()
{
    long f = deck_.get_value(1);
    if (f == 0 || f == 1) {
        Flags({{19, 2}, {19, 3}, {19, 4}}, (int)f);
    } else {
        Flags({{19, 2}, {19, 3}, {19, 4}}, 2);
        // The combinations: the digits 2 to 5, from the last one, at most
        // four, up to a 0 digit; the four boxes all set from them.
        bool on[4] = {false, false, false, false};
        long v = f;
        // For 35 the loop sees 5, then 3, so the boxes {19, 5} to {19, 8} become "F", "T", "F",
        // "T". For 203 it sees 3 and stops at the 0, so the 2 has no effect.
        for (int n = 0; n < 4 && v != 0; n++, v /= 10) {
            long d = v % 10;
            if (d == 0)
                break;
            if (d >= 2 && d <= 5)
                on[d - 2] = true;
        }
        for (int d = 0; d < 4; d++)
            ImportPut(19, d + 5, on[d] ? "T" : "F");
    }
    // Reversed sense: 0 in the field turns the box on.
    ImportPut(19, 13, deck_.get_value(2) == 0 ? "T" : "F");
    f = deck_.get_value(3);
    if (f >= 0 && f <= 2)
        Flags({{19, 10}, {19, 11}, {19, 12}}, (int)f);
}

void Importer::B3()
{
    Number(1, 8, 1);
    Number(1, 9, 2);
    Number(1, 10, 3);
    long unit = deck_.get_value(4);
    if (const char *t = ImportCodeText(unit, kUnits))
        ImportPut(1, 7, t);
    if (unit == 4)
        ImportPut(1, 6, Yymmdd(deck_.get_value(5)));
    else
        Number(1, 6, 5);
}

void Importer::Channels()
{
    int row = 0;
    bool filled = false;  // the last G1 card filled a row
    for (;;) {
        if (key_ == "G1") {
            // Cleared first, so that a G1 card without a positive first field, which takes no row,
            // also keeps its G2 card from overwriting the previous channel.
            filled = false;
            if (deck_.get_value(1) > 0) {
                if (!NextRow(11, &row))
                    return;
                TextCell(11, 1, row, 1);
                TextCell(11, 2, row, 2);
                CodeCell(11, 3, row, 3, kChannel);
                NumberCells(11, row, 4, 11, 4);
                filled = true;
            }
        } else if (filled) {
            // G2: the weir or orifice of the channel just read.
            CodeCell(11, 12, row, 1, kWeir);
            NumberCells(11, row, 13, 15, 2);
        }
        // A G2 card belongs to the G1 card directly before it.
        bool afterG1 = key_ == "G1";
        // A second G2 in a row does not belong to the group; Handle then rejects it as an invalid
        // G2 line.
        if (!Continue([afterG1](const std::string &k) { return k == "G1" || (k == "G2" && afterG1); }))
            return;
    }
}

void Importer::Subcatchments()
{
    // Each H1 card, then at most one each of H2, H3 and H4 in this order.
    // The count (12,1) is the rows stored, also when a card beyond the grid
    // refuses the deck.
    int k = 0;
    int stage = 1;
    for (;;) {
        if (key_ == "H1") {
            if (k >= MaxRows(13)) {
                TooMany(13);
                break;
            }
            k++;
            stage = 1;
            TextCell(13, 1, k, 1);
            // The writer gives an empty subcatchment number as 0; as an
            // empty number it ends the rows of screens 15 to 18 again.
            double number;
            bool none = CardNumber(deck_.get_ch_item(2), &number) && number == 0;
            ImportPutCell(13, 2, k, none ? "" : deck_.get_ch_item(2));
            TextCell(13, 3, k, 3);
            NumberCells(13, k, 4, 14, 4);
        } else if (key_ == "H2") {
            stage = 2;
            ImportPut(2, 1, "T");
            TextCell(14, 1, k, 1);
            TextCell(14, 2, k, 2);
            CodeCell(14, 3, k, 3, kYesNo);
            CodeCell(14, 4, k, 4, kYesNo);
            NumberCells(14, k, 5, 9, 5);
        } else if (key_ == "H3") {
            stage = 3;
            NumberCells(14, k, 10, 19, 1);
        } else {
            stage = 4;
            NumberCells(14, k, 20, 24, 1);
        }
        if (!Continue([stage](const std::string &c) {
                return c == "H1" || (c == "H2" && stage < 2) || (c == "H3" && stage < 3) || (c == "H4" && stage < 4);
            }))
            break;
    }
    ImportPut(12, 1, Format("%1ld", k));
}

// I1, I2, K1 and L1: one row per card, the row of the card's subcatchment.
void Importer::PerSubcatchment(int s, int lastcol)
{
    const std::string group = key_;
    for (;;) {
        int r = match_name(deck_.get_ch_item(1).c_str());
        if (r > 0 && r <= MaxRows(s)) {
            TextCell(s, 1, r, 1);
            if (s == 18) {
                long lu = deck_.get_value(2);
                ImportPutCell(18, 2, r, lu >= 1 && lu <= MaxRows(8) ? ImportCell(8, 1, (int)lu) : "");
                NumberCells(18, r, 3, lastcol, 3);
            } else {
                NumberCells(s, r, 2, lastcol, 2);
            }
        }
        if (!Continue([&group](const std::string &k) { return k == group; }))
            return;
    }
}

bool LandUseCard(const std::string &key) { return key == "J2"; }
bool ConstituentCard(const std::string &key) { return key == "J3"; }
bool FractionCard(const std::string &key) { return key == "J4"; }

// The card already read fills the first row, hence the test at the end of the loop. One J2 card
// more than the grid has rows makes the import fail.
void Importer::LandUses()
{
    int row = 0;
    do {
        int r = NextRow(8, &row);
        if (!r)
            return;
        TextCell(8, 1, r, 1);
        CodeCell(8, 2, r, 2, kMethod);
        CodeCell(8, 3, r, 3, kDepend);
        NumberCells(8, r, 4, 9, 4);
    } while (Continue(LandUseCard));
}

void Importer::Constituents()
{
    int row = 0;
    do {
        int r = NextRow(7, &row);
        if (!r)
            return;
        TextCell(7, 1, r, 1);
        TextCell(7, 2, r, 2);
        CodeCell(7, 3, r, 3, kUnitKind);
        CodeCell(7, 4, r, 4, kBuildup);
        CodeCell(7, 5, r, 5, kWashoff);
        CodeCell(7, 6, r, 6, kDepend);
        CodeCell(7, 7, r, 7, kNoYes);
        NumberCells(7, r, 8, 17, 8);
    } while (Continue(ConstituentCard));
}

void Importer::Fractions()
{
    int row = 0;
    do {
        int r = NextRow(9, &row);
        if (!r)
            return;
        // The constituents by their rows on screen 7; a row outside the grid
        // names none.
        for (int c = 1; c <= 2; c++) {
            long at = deck_.get_value(c);
            ImportPutCell(9, c, r, at >= 1 && at <= MaxRows(7) ? ImportCell(7, 1, (int)at) : "");
        }
        NumberCell(9, 3, r, 3);
    } while (Continue(FractionCard));
}

// The fields do not follow the order of the screen: field 3 goes to box 6 and field 5 to cell 3,
// for example. Box 9 is left to J5.
void Importer::J1()
{
    Text(6, 1, 1);
    Text(6, 2, 2);
    ImportPut(6, 6, deck_.get_value(3) == 1 ? "T" : "F");
    Text(6, 7, 4);
    Number(6, 3, 5);
    Number(6, 4, 6);
    Number(6, 5, 7);
    Number(6, 8, 8);
    Number(6, 10, 9);
    Number(6, 11, 10);
    Number(6, 12, 11);
}

void Importer::J5()
{
    // Groundwater concentrations: the deck writes them only with
    // groundwater flow on.
    ImportPut(6, 9, "T");
    ImportPut(2, 1, "T");
    // Screen 10 takes ten values at most; a shorter card fills only the first rows.
    int n = deck_.num_fields() < 10 ? deck_.num_fields() : 10;
    for (int r = 1; r <= n; r++)
        NumberCell(10, 1, r, r);
}

void Importer::M1()
{
    long f = deck_.get_value(2);
    if (f == 0 || f == 1) {
        Flags({{19, 15}, {19, 16}, {19, 17}}, (int)f);
    } else {
        Flags({{19, 15}, {19, 16}, {19, 17}}, 2);
        // Any value but 0 and 1 selects the third box and is itself kept: 5 gives "F", "F", "T"
        // and the text "5".
        ImportPut(19, 18, Format("%1ld", f));
    }
}

void Importer::M2()
{
    long n = deck_.get_value(1);
    for (long i = 1; i <= n && 2 * i <= deck_.num_fields(); i++) {
        for (int c = 1; c <= 2; c++) {
            long date = deck_.get_value((int)(2 * i + c - 1));
            if (date == 0)
                continue;
            if (i > MaxRows(20)) {
                TooMany(20);
                return;
            }
            ImportPutCell(20, c, (int)i, Yymmdd(date));
        }
    }
}

// The sign chooses the grid and is then dropped, each grid counting its own rows. The fields 101,
// -205, 102 put 101 and 102 on screen 21 and 205 on screen 22. The first empty field ends the
// list.
void Importer::M3()
{
    int in = 0, out = 0;
    for (int f = 1; f <= deck_.num_fields() && !deck_.get_ch_item(f).empty(); f++) {
        long v = deck_.get_value(f);
        int s = v > 0 ? 21 : 22;
        int r = NextRow(s, v > 0 ? &in : &out);
        if (!r)
            return;
        ImportPutCell(s, 1, r, Format("%1ld", v < 0 ? -v : v));
    }
}

void Importer::M4()
{
    int row = 0;
    // Field 1 is not stored; the list starts at field 2 and ends at the first empty field.
    for (int f = 2; f <= deck_.num_fields() && !deck_.get_ch_item(f).empty(); f++) {
        int r = NextRow(23, &row);
        if (!r)
            return;
        TextCell(23, 1, r, f);
    }
}

void Importer::Handle()
{
    const std::string &k = key_;
    switch (code_) {
    case CARD_QL:
    case CARD_NOQUOTE:
        return;
    case CARD_BLOCK:
        runoff_ = true;
        return;
    case CARD_QM:
        hasmet_ = true;
        metunit_ = deck_.get_value(2);
        return;
    case CARD_ASSIGN:
        Assign();
        return;
    }
    if (SharedCard())
        return;
    if (k == "B1") {
        B1();
    } else if (k == "B2") {
        B2();
    } else if (k == "B3") {
        B3();
    } else if (k == "B4") {
        Number(12, 4, 1);
        Number(12, 3, 2);
    } else if (k == "C1") {
        int n = snow_ == 1 ? 3 : 10;
        for (int f = 1; f <= n; f++)
            Number(3, f, f);
    } else if (k == "C3" || k == "C4") {
        int s = k == "C3" ? 4 : 5;
        for (int r = 1; r <= 10; r++)
            NumberCell(s, 1, r, r);
    } else if (k == "C2" || k == "C5" || k == "D1" || k == "E1" || k == "E2" || k == "E3" || k == "F1") {
        // From the meteorological data files.
    } else if (k == "G1") {
        Channels();
    } else if (k == "G2") {
        Fail(code_, "Invalid G2 line");
    } else if (k == "H1") {
        Subcatchments();
    } else if (k == "H2" || k == "H3" || k == "H4") {
        Fail(code_, "Invalid " + k + " line");
    } else if (k == "I1") {
        PerSubcatchment(15, 11);
    } else if (k == "I2") {
        PerSubcatchment(16, 16);
    } else if (k == "J1") {
        J1();
    } else if (k == "J2") {
        LandUses();
    } else if (k == "J3") {
        Constituents();
    } else if (k == "J4") {
        Fractions();
    } else if (k == "J5") {
        J5();
    } else if (k == "K1") {
        PerSubcatchment(17, 6);
    } else if (k == "L1") {
        PerSubcatchment(18, 14);
    } else if (k == "M1") {
        M1();
    } else if (k == "M2") {
        M2();
    } else if (k == "M3") {
        M3();
    } else if (k == "M4") {
        M4();
    } else {
        Unexpected();
    }
}

int Importer::Run(std::string &errmsg, bool *unended)
{
    while (result_ == 0 && !end_ && Next()) {
        if (code_ < highest_) {
            Fail(IMPORT_ORDER, "Data cards in wrong order");
            break;
        }
        highest_ = code_;
        if (code_ > CARD_BLOCK && !runoff_) {
            // A "$RUNOFF" line that comes after this card is out of order.
            if (RunoffLater())
                Fail(IMPORT_ORDER, "Data cards in wrong order");
            else
                Fail(IMPORT_NORUNOFF, "Not a runoff deck ($RUNOFF line missing)");
            break;
        }
        if (code_ > CODE_B1 && !b1_) {
            Fail(IMPORT_NOB1, "B1 line missing");
            break;
        }
        Handle();
    }
    if (result_ == 0 && !runoff_)
        Fail(IMPORT_NORUNOFF, "Not a runoff deck ($RUNOFF line missing)");
    if (unended)
        *unended = result_ == 0 && !end_;
    errmsg = message_;
    return result_;
}

}  // namespace

int Import_Edita(CardReader &deck, std::string &errmsg, ImportFileExists exists, bool *unended)
{
    if (unended)
        *unended = false;
    return ImportGuarded(errmsg, [&] { return Importer(deck, exists).Run(errmsg, unended); });
}

int Import_Edita(const char *fname, std::string &errmsg, ImportFileExists exists, bool *unended)
{
    if (unended)
        *unended = false;
    return ImportDeckFile(fname, CardRunoffRatios, errmsg,
                          [&](CardReader &deck) { return Import_Edita(deck, errmsg, exists, unended); });
}


int match_name(const char *subc_name)
{
    long n = DeckInteger(ImportGet(12, 1).c_str());
    if (n > MaxRows(13))
        n = MaxRows(13);
    for (int r = 1; r <= n; r++)
        if (ImportCell(13, 2, r) == subc_name)
            return r;
    return 0;
}
