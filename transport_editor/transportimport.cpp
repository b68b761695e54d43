// window-free: the transport deck import, card by card into the value store.
#include "transportimport.h"

#include "deck.h"
#include "editbrules.h"
#include "eltypes.h"
#include "file.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

const std::vector<CardRatioRule> CardTransportRatios = {{{"E1", {6, 7, 8, 9, 10, 12}}, 1, {}}};

namespace {

const int CODE_B1 = 709;

const char kPipeNote[] = "Couldn't import user-defined pipe";
const char kNoInterface[] = "Runoff interface file is not found";

std::string Count(long n)
{
    char b[32];
    snprintf(b, sizeof b, "%ld", n);
    return b;
}

std::string TrimEnd(const std::string &t)
{
    size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
}

const std::vector<ImportCoded> kLandUse = {
    {1, "Single-F R"}, {2, "Multi-F R"}, {3, "Commercial"}, {4, "Industrial"}, {5, "U/P lands"}};
const std::vector<ImportCoded> kMetering = {{1, "Metered"}, {2, "No metered"}};
const std::vector<ImportCoded> kNoYes = {{0, "No"}, {1, "Yes"}};

bool DefaultLookup(const std::string &name)
{
    if (!bexists(name.c_str()))
        return false;
    EditbReadInterfacePollutants(name.c_str());
    return true;
}

class Importer : CardImport {
public:
    Importer(CardReader &deck, EditbInterfaceLookup lookup)
        : CardImport(deck, "$TRANSPORT"), lookup_(lookup ? lookup : DefaultLookup)
    {
    }
    int Run(std::string &errmsg, bool *unended);

private:
    void Handle();

    void Flag(int s, int c, bool set) { ImportPut(s, c, set ? "T" : "F"); }

    // A group of cards of one key, one row each: `fill` stores the current
    // card in row r.  Cards of the group beyond `count` are dropped (ALL:
    // every card counts); a card that counts but finds no row left on the
    // screen is refused.  The number of rows filled.
    int Group(int s, long count, const std::function<void(int r)> &fill);

    void Assign();
    void Transport();
    void B1();
    void Pipe();
    void Elements();
    void Pollutants();
    void List(int s, int first);
    void Hourly();
    void N1();
    void ProcessFlows();
    void Subareas();

    EditbInterfaceLookup lookup_;
    bool hasunit_ = false;
    long unit_ = 0;
    std::string interface_;
    std::vector<std::string> names_;
    bool transport_ = false;
    bool b1_ = false;
    bool pipes_ = false;
    int highest_ = 0;
    long npoll_ = 0;
    bool n1_ = false;
    long subareas_ = 0, kase_ = 0, flows_ = 0;
    int p1rows_ = 0, q1rows_ = 0;
};

const long ALL = 0x7fffffffL;

int Importer::Group(int s, long count, const std::function<void(int r)> &fill)
{
    const std::string group = key_;
    auto same = [&group](const std::string &k) { return k == group; };
    int r = 0;
    for (;;) {
        if (r >= count) {
            // Beyond the count: this card and the rest of the group.
            while (Continue(same))
                ;
            return r;
        }
        if (r >= MaxRows(s)) {
            Unexpected();
            return r;
        }
        fill(++r);
        if (!Continue(same))
            return r;
    }
}

void Importer::Assign()
{
    if (!hasunit_ || deck_.get_value(1) != unit_)
        return;
    std::string name = deck_.get_ch_item(2);
    // The editor holds the name whole, or the file is none it can use.
    if (name.empty() || !ImportFits(1, 2, name) || !lookup_(name)) {
        Fail(code_, kNoInterface);
        return;
    }
    interface_ = name;
    ImportPut(1, 2, name);
    names_.clear();
    for (int k = 0; k < npollut && k < EDITB_POLLUTANTS; k++)
        names_.push_back(TrimEnd(std::string(pollut[k], strnlen(pollut[k], sizeof pollut[k]))));
}

void Importer::Transport()
{
    if (interface_.empty()) {
        Fail(code_, kNoInterface);
        return;
    }
    transport_ = true;
}

void Importer::B1()
{
    b1_ = true;
    Text(1, 8, 1);
    SetRowCount(15, deck_.get_value(3));
    SetRowCount(16, deck_.get_value(4));
    SetRowCount(14, deck_.get_value(5));
    Flag(13, 1, deck_.get_value(6) != 1);
    Text(2, 7, 7);
    npoll_ = deck_.get_value(7);
    if (npoll_ > 0)
        SetRowCount(4, npoll_);
    Text(1, 9, 8);
    std::string date = deck_.get_ch_item(9);
    date.erase(0, date.find_first_not_of(' ') == std::string::npos ? date.size() : date.find_first_not_of(' '));
    // A date written as the number yymmdd (a year below 10 has five digits
    // or fewer): its leading zeros back, so that the pieces are yy, mm, dd.
    if (!date.empty() && date.size() < 6 && date.find_first_not_of("0123456789") == std::string::npos)
        date.insert(0, 6 - date.size(), '0');
    auto piece = [&](size_t from) { return from < date.size() ? date.substr(from, 2) : std::string(); };
    ImportPut(1, 6, piece(2) + "/" + piece(4) + "/" + piece(0));
    bool metric = deck_.get_value(10) == 1;
    Flag(2, 5, !metric);
    Flag(2, 6, metric);
    Text(13, 3, 11);

    // The elements are the deck's alone: the defaults' rows go.
    ImportClearGrid(3);
}

// The cards of a user-defined pipe: skipped, and noted.
void Importer::Pipe()
{
    pipes_ = true;
    if (key_[0] == 'G')
        while (Continue([](const std::string &k) { return !k.empty() && k[0] == 'G'; }))
            ;
}

void Importer::Elements()
{
    Group(3, ALL, [this](int r) {
        for (int c = 1; c <= 4; c++)
            TextCell(3, c, r, c);
        ImportPutCell(3, 5, r, type_name((int)deck_.get_value(5)));
        for (int c = 6; c <= 12; c++)
            NumberCell(3, c, r, c);
    });
}

void Importer::Pollutants()
{
    Group(4, npoll_, [this](int r) {
        long j = deck_.get_value(1);
        ImportPutCell(4, 1, r, j >= 1 && j <= (long)names_.size() ? names_[(size_t)j - 1] : std::string());
        for (int c = 4; c <= 14; c++)
            NumberCell(4, c, r, c + 1);
    });
}

// The rows of list screen s from the card's fields, from field `first` on.
void Importer::List(int s, int first)
{
    int n = RowsHeld(s);
    for (int r = 1; r <= n; r++)
        TextCell(s, 1, r, first + r - 1);
}

void Importer::Hourly()
{
    int k = key_[1] - '0';
    int n = deck_.num_fields() < 24 ? deck_.num_fields() : 24;
    for (int r = 1; r <= n; r++)
        NumberCell(8, k, r, r);
    if (n >= 24)
        return;
    std::string line, key;
    if (!deck_.get_a_line_nokey(line, key))
        return;
    for (int r = n + 1; r <= 24; r++)
        NumberCell(8, k, r, r - n);
}

void Importer::N1()
{
    n1_ = true;
    subareas_ = deck_.get_value(1);
    kase_ = deck_.get_value(2);
    flows_ = deck_.get_value(3);
    Text(9, 1, 1);
    Flag(9, 7, kase_ == 1);
    Text(9, 2, 3);
    Text(9, 3, 4);
    for (int c = 4; c <= 6; c++)
        Number(9, c, c + 1);
}

// Process flows: as many as N1 gives; a deck without N1 (dry-weather
// inflow off) holds every one the editor had, as the writer wrote them.
void Importer::ProcessFlows()
{
    p1rows_ = Group(11, n1_ ? flows_ : ALL, [this](int r) {
        TextCell(11, 1, r, 1);
        for (int c = 2; c <= 4; c++)
            NumberCell(11, c, r, c);
    });
}

void Importer::Subareas()
{
    bool metric = DeckFlag(ImportGet(2, 6).c_str());
    q1rows_ = Group(12, n1_ ? subareas_ : ALL, [this, metric](int r) {
        TextCell(12, 1, r, 1);
        TextCell(12, 2, r, 2);
        ImportPutCell(12, 3, r, ImportCodeText(deck_.get_value(3), kLandUse, ""));
        ImportPutCell(12, 4, r, ImportCodeText(deck_.get_value(4), kMetering, ""));
        // Code 0 is the unit system's own volume unit.
        long unit = deck_.get_value(5);
        ImportPutCell(12, 5, r, unit == 0 ? (metric ? "Thousand m3/mo" : "Thousand gal/mo") : unit == 1 ? "Thousand cfs/mo" : "");
        ImportPutCell(12, 6, r, ImportCodeText(deck_.get_value(6), kNoYes, ""));
        for (int c = 7; c <= 19; c++)
            NumberCell(12, c, r, c);
    });
}

void Importer::Handle()
{
    const std::string &k = key_;
    switch (code_) {
    case CARD_QL:
        hasunit_ = true;
        unit_ = deck_.get_value(2);
        return;
    case CARD_QM:
    case CARD_NOQUOTE:
        return;
    case CARD_ASSIGN:
        Assign();
        return;
    case CARD_BLOCK:
        Transport();
        return;
    }
    if (SharedCard())
        return;
    if (k == "B0" || k == "I1" || k == "R1") {
        // Nothing of the screens.
    } else if (k == "B1") {
        B1();
    } else if (k == "B2") {
        const int fields[] = {10, 11, 3, 7, 4, 5};
        for (int f = 1; f <= 6; f++)
            Number(1, fields[f - 1], f);
    } else if (k == "B3") {
        for (int f = 2; f <= 4; f++)
            Flag(2, f - 1, deck_.get_value(f) == 1);
    } else if (k == "C1") {
        Flag(13, 2, deck_.get_value(2) != 1);
    } else if ((k[0] == 'D' && k[1] >= '1' && k[1] <= '9') || k == "E2" || k == "E3" || k == "E4" ||
               (k[0] == 'G' && k[1] >= '1' && k[1] <= '5')) {
        Pipe();
    } else if (k == "E1") {
        Elements();
    } else if (k == "F1") {
        Pollutants();
    } else if (k == "H1") {
        List(14, 1);
    } else if (k == "I2") {
        SetRowCount(17, deck_.get_value(1));
        List(17, 2);
    } else if (k == "J1") {
        List(15, 1);
    } else if (k == "J2") {
        List(16, 1);
    } else if (k == "K1") {
        for (long f = 1; f <= npoll_ + 4 && IsScreenField(5, (int)f); f++)
            Number(5, (int)f, (int)f);
    } else if (k == "K2") {
        for (int r = 1; r <= 12; r++)
            TextCell(6, 2, r, r);
    } else if (k == "L1" || k == "L2" || k == "L3") {
        int c = k[1] - '0' + 1;
        for (int r = 1; r <= 7; r++)
            NumberCell(7, c, r, r);
    } else if (k[0] == 'M' && k[1] >= '1' && k[1] <= '4') {
        Hourly();
    } else if (k == "N1") {
        N1();
    } else if (k == "O1") {
        for (int f = 1; f <= 4; f++)
            Number(10, f, f);
    } else if (k == "O2") {
        for (int f = 1; f <= 8; f++)
            Number(10, f + 4, f);
    } else if (k == "P1") {
        ProcessFlows();
    } else if (k == "Q1") {
        Subareas();
    } else {
        Unexpected();
    }
}

int Importer::Run(std::string &errmsg, bool *unended)
{
    while (result_ == 0 && !end_ && Next()) {
        // Before the transport block: only the opening lines count.
        if (!transport_ && code_ > CARD_BLOCK)
            continue;
        if (code_ < highest_) {
            Fail(IMPORT_ORDER, "Data cards in wrong order");
            break;
        }
        highest_ = code_;
        if (code_ > CODE_B1 && !b1_) {
            Fail(IMPORT_NOB1, "B1 line missing");
            break;
        }
        Handle();
    }
    if (result_ == 0 && !transport_)
        Fail(IMPORT_NOTRANSPORT, "Not a transport deck ($TRANSPORT line missing)");
    // Without dry-weather inflow the deck has no N1 card, but the process
    // flows and subareas it holds are the input's: their counts with them.
    if (result_ == 0 && transport_ && !n1_) {
        ImportPut(9, 1, Count(q1rows_));
        ImportPut(9, 2, Count(p1rows_));
        Flag(9, 7, p1rows_ > 0);
    }
    // Read to its last card: the note of the pipes does not end the import.
    if (unended)
        *unended = result_ == 0 && !end_;
    if (result_ == 0 && pipes_)
        Fail(IMPORT_ORDER, kPipeNote);
    errmsg = message_;
    return result_;
}

}  // namespace

int Import_Editb(CardReader &deck, std::string &errmsg, EditbInterfaceLookup lookup, bool *unended)
{
    if (unended)
        *unended = false;
    return ImportGuarded(errmsg, [&] { return Importer(deck, lookup).Run(errmsg, unended); });
}

int Import_Editb(const char *fname, std::string &errmsg, EditbInterfaceLookup lookup, bool *unended)
{
    if (unended)
        *unended = false;
    return ImportDeckFile(fname, CardTransportRatios, errmsg,
                          [&](CardReader &deck) { return Import_Editb(deck, errmsg, lookup, unended); });
}
