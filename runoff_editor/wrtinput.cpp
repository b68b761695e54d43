// window-free: the runoff deck writer, cards B1 to M4 from the value store and
// the meteorological data companions.
#include "wrtinput.h"

#include "deck.h"
#include "globals.h"
#include "metfile.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// Longest scan of a grid's rows.
const int ROWSCAN = 100;

bool Set(int s, int c) { return DeckFlag(FieldText(s, c).c_str()); }

// Rows 1, 2, ... of a grid up to 100 and the screen's row count, stopping at
// the first whose column `col` is empty or blank: the number of rows in use.
int ScanRows(int s, int col = 1)
{
    int limit = RowsHeld(s);
    if (limit > ROWSCAN)
        limit = ROWSCAN;
    int r = 0;
    while (r < limit && !DeckBlank(CellText(s, col, 1, r + 1).c_str()))
        r++;
    return r;
}

bool Displayed(int s) { return IsTableScreen(s) && SI[s].display != 0; }
bool Grayed(int s, int c) { return IsTableField(s, c) && SI[s].CI[c].grayed; }

// Columns first..last of row r, raw.
void RawCells(DeckCard &card, int s, int r, int first, int last)
{
    for (int c = first; c <= last; c++)
        card.Raw(CellText(s, c, 1, r).c_str());
}

// Position (from 1) of the first (or last) name equal to text ignoring case;
// 0 when none is.  An empty name matches nothing.
int Position(const std::vector<std::string> &names, const std::string &text, bool last)
{
    if (DeckBlank(text.c_str()))
        return 0;
    int found = 0;
    for (size_t i = 0; i < names.size(); i++) {
        if (DeckSameText(names[i].c_str(), text.c_str())) {
            // Names are numbered from 1 because 0 means no match. For the names A, B, A and the
            // text "a" the result is 1, or 3 when last is set, since the loop then runs on and
            // keeps overwriting the result.
            found = (int)i + 1;
            if (!last)
                break;
        }
    }
    return found;
}

// The text of the last entry is compared again in Control to choose the form of the B3 card; the
// two spellings must stay the same.
const DeckCode kUnits[] = {{"Seconds", 0}, {"Minutes", 1}, {"Hours", 2}, {"Days", 3}, {"Ending Date (mm/dd/yy)", 4}};
// Codes above 4 are the shapes with a weir; Channels relies on this numbering to decide whether a
// G2 card follows.
const DeckCode kChannel[] = {{"trapezoidal", 1}, {"circular", 2}, {"dummy", 3}, {"parabolic", 4},
                             {"trap w/weir", 5}, {"cir w/weir", 6}, {"par w/weir", 7}};
const DeckCode kWeir[] = {{"B N weir", 0}, {"V N weir", 1}, {"Orifice", 2}};
// YES is 0 and NO is 1 here, the reverse of kLink, so the two tables cannot stand in for each
// other.
const DeckCode kYesNo[] = {{"YES", 0}, {"NO", 1}};
const DeckCode kMethod[] = {{"Power-linear", 0}, {"Exponential", 1}, {"Michaelis-Menton", 2}};
const DeckCode kDepend[] = {{"F(gutter len)", 0}, {"F(area)", 1}, {"Constant", 2}};
const DeckCode kUnitKind[] = {{"mg/l", 0}, {"MPN/l", 1}, {"OTHER", 2}};
const DeckCode kBuildup[] = {{"Fraction", 0}, {"Power-linear", 1}, {"Exponential", 2}, {"Mich-Men", 3}, {"No buildup", 4}};
const DeckCode kWashoff[] = {{"Power-Exp", 0}, {"R.Curve/N", 1}, {"R.Curve/B", 2}};
const DeckCode kLink[] = {{"No", 0}, {"Yes", 1}};

#define NCODES(t) ((int)(sizeof(t) / sizeof((t)[0])))

// A choice that matches none of its texts gets this code.
const int NOCODE = 0;

// Turns a choice text into its card code. An unmatched text gives 0, which in most tables is also
// the code of the first choice; in kChannel, whose codes run from 1 to 7, it belongs to no entry.
int Code(const std::string &text, const DeckCode *table, int n, bool trim = false)
{
    return DeckCodeOf(text.c_str(), table, n, NOCODE, trim);
}

class Writer {
public:
    Writer() : deck_(DeckRunoff) {}
    int Write(std::string *message);

private:
    bool Control();
    void Channels();
    void Subcatchments();
    void Snowmelt();
    void Quality();
    void Printing();
    bool Fail(MetStatus st, const std::string &file, const char *card, long count = 0);

    Deck deck_;
    std::string met_;
    std::string failure_;
    int result_ = WRT_OK;
    int isnow_ = 0;
    int kwalty_ = 0;
    int iros_ = 0;
};

bool Writer::Fail(MetStatus st, const std::string &file, const char *card, long count)
{
    if (st == MET_BADCOUNT) {
        result_ = WRT_BADMET;
        failure_ = "The meteorological data file " + file + " is damaged: its rain gage count " +
                   std::to_string(count) + " is not 0 to " + std::to_string(MET_MAXGAGES) + ".";
    } else if (st == MET_MISSING) {
        result_ = WRT_NOMET;
        failure_ = "The meteorological data file " + file + " that card " + card + " needs cannot be opened.";
    } else {
        result_ = WRT_SHORTMET;
        failure_ = "The meteorological data file " + file + " holds fewer values than card " + card + " needs.";
    }
    return false;
}

bool Writer::Control()
{
    // B1
    int metric = Set(2, 11) ? 0 : 1;
    isnow_ = Set(2, 4) ? 0 : Set(2, 5) ? 1 : Set(2, 6) ? 2 : 0;
    // The rain gages: a .MT1 that does not hold a count of 0 to 32767 is
    // damaged, and a deck with its count would name stations that are not
    // there.  A missing .MT1 is the check of the met file's (it gives 0 here).
    long nrgag = 0;
    std::string mt1name = MetCompanionName(met_, ".MT1");
    MetMt1 mt1;
    MetStatus st1 = ReadMt1(mt1name, &mt1);
    if (st1 == MET_SHORT)
        return Fail(MET_SHORT, mt1name, "B1");
    if (st1 == MET_BADCOUNT)
        return Fail(MET_BADCOUNT, mt1name, "B1", mt1.value[1]);
    if (st1 == MET_OK)
        nrgag = mt1.gages();
    int infilm = DeckSameText(FieldText(12, 2).c_str(), "Horton") ? 0 : 1;
    kwalty_ = Set(2, 2) ? 1 : 0;
    int ivap = Set(2, 9) ? 0 : 1;
    std::string start = FieldText(1, 5);
    std::string dd = start.size() >= 4 ? start.substr(3, 2) : "";
    std::string mm = start.substr(0, 2);
    std::string yy = start.size() >= 7 ? start.substr(6, 2) : "";
    deck_.Card(DeckCard("B1")
                   .Int(metric)
                   .Int(isnow_)
                   .Int(nrgag)
                   .Int(infilm)
                   .Int(kwalty_)
                   .Int(ivap)
                   .Integer(FieldText(1, 3).c_str())
                   .Integer(FieldText(1, 4).c_str())
                   .Integer(dd.c_str())
                   .Integer(mm.c_str())
                   .Integer(yy.c_str()));

    // B2
    long iprn1 = 0;
    if (DeckFlag(FieldText(19, 2).c_str(), 'F')) {
        if (Set(19, 3)) {
            iprn1 = 1;
        } else {
            for (int k = 5; k <= 8; k++)
                if (Set(19, k))
                    iprn1 = 10 * iprn1 + k - 3;
        }
    }
    int iprn2 = DeckFlag(FieldText(19, 13).c_str(), 'F') ? 1 : 0;
    int iprn3 = Set(19, 10) ? 0 : Set(19, 11) ? 1 : Set(19, 12) ? 2 : 0;
    deck_.Card(DeckCard("B2").Int(iprn1).Int(iprn2).Int(iprn3));

    // B3
    std::string unit = FieldText(1, 7);
    int lunit = Code(unit, kUnits, NCODES(kUnits));
    DeckCard b3("B3");
    b3.Real(FieldText(1, 8).c_str()).Real(FieldText(1, 9).c_str()).Real(FieldText(1, 10).c_str()).Int(lunit);
    if (DeckSameText(unit.c_str(), "Ending Date (mm/dd/yy)"))
        b3.Yymmdd(FieldText(1, 6).c_str());
    else
        b3.Real(FieldText(1, 6).c_str());
    deck_.Card(b3);

    // B4
    if (infilm == 0)
        deck_.Card(DeckCard("B4").Real(FieldText(12, 4).c_str()).Real(FieldText(12, 3).c_str()));

    // Snowmelt: C1 to C5
    if (isnow_ != 0) {
        DeckCard c1("C1");
        int last = isnow_ == 1 ? 3 : 10;
        for (int c = 1; c <= last; c++)
            c1.Raw(FieldText(3, c).c_str());
        deck_.Card(c1);

        std::string mt4name = MetCompanionName(met_, ".MT4");
        MetMt4 mt4;
        MetStatus st = ReadMt4(mt4name, &mt4);
        if (st == MET_MISSING || !mt4.hasC2())
            return Fail(st == MET_MISSING ? MET_MISSING : MET_SHORT, mt4name, "C2");
        DeckCard c2("C2");
        c2.Int(12);
        for (int m = 1; m <= 12; m++)
            c2.Int(m).RealValue(mt4.c2[m - 1]);
        deck_.Card(c2);

        if (isnow_ == 2) {
            for (int s = 4; s <= 5; s++) {
                DeckCard c(s == 4 ? "C3" : "C4");
                for (int r = 1; r <= 10; r++)
                    c.Raw(CellText(s, 1, 1, r).c_str());
                deck_.Card(c);
            }
        }

        if (isnow_ == 1) {
            std::string mt3name = MetCompanionName(met_, ".MT3");
            MetMt3 mt3;
            MetStatus st3 = ReadMt3(mt3name, &mt3);
            if (st3 == MET_MISSING)
                return Fail(MET_MISSING, mt3name, "C5");
            if (mt3.nheader < 2)
                return Fail(MET_SHORT, mt3name, "C5");
            if (mt3.n > 0) {
                if (st3 != MET_OK || (long)mt3.values.size() < mt3.n)
                    return Fail(MET_SHORT, mt3name, "C5");
                DeckCard c5("C5");
                c5.RealValue(mt3.first).Int(mt3.n);
                for (long i = 0; i < mt3.n; i++)
                    c5.RealValue(mt3.values[(size_t)i]);
                deck_.Card(c5);
            }
        }
    }

    // D1
    deck_.Line("D1 1");

    // F1
    if (ivap == 1) {
        std::string mt4name = MetCompanionName(met_, ".MT4");
        MetMt4 mt4;
        MetStatus st = ReadMt4(mt4name, &mt4);
        if (st == MET_MISSING || !mt4.hasEvap())
            return Fail(st == MET_MISSING ? MET_MISSING : MET_SHORT, mt4name, "F1");
        DeckCard f1("F1");
        for (int m = 0; m < 12; m++)
            f1.RealValue(mt4.evap[m]);
        deck_.Card(f1);
    }
    return true;
}

void Writer::Channels()
{
    int rows = ScanRows(11);
    for (int r = 1; r <= rows; r++) {
        int npg = Code(CellText(11, 3, 1, r), kChannel, NCODES(kChannel), true);
        DeckCard g1("G1");
        g1.Integer(CellText(11, 1, 1, r).c_str()).Integer(CellText(11, 2, 1, r).c_str()).Int(npg);
        RawCells(g1, 11, r, 4, 11);
        deck_.Card(g1);
        if (npg > 4) {
            DeckCard g2("G2");
            g2.Int(Code(CellText(11, 12, 1, r), kWeir, NCODES(kWeir), true));
            RawCells(g2, 11, r, 13, 15);
            deck_.Card(g2);
        }
    }
}

void Writer::Subcatchments()
{
    int rows = RowsHeld(13);
    bool groundwater = Displayed(14);
    for (int r = 1; r <= rows; r++) {
        DeckCard h1("H1");
        h1.Integer(CellText(13, 1, 1, r).c_str())
            .Integer(CellText(13, 2, 1, r).c_str())
            .Integer(CellText(13, 3, 1, r).c_str());
        RawCells(h1, 13, r, 4, 14);
        deck_.Card(h1);
        if (!groundwater || r > RowsHeld(14) || DeckBlank(CellText(14, 2, 1, r).c_str()))
            continue;
        DeckCard h2("H2");
        h2.Integer(CellText(14, 1, 1, r).c_str())
            .Integer(CellText(14, 2, 1, r).c_str())
            .Int(Code(CellText(14, 3, 1, r), kYesNo, NCODES(kYesNo), true))
            .Int(Code(CellText(14, 4, 1, r), kYesNo, NCODES(kYesNo), true));
        RawCells(h2, 14, r, 5, 9);
        deck_.Card(h2);
        DeckCard h3("H3");
        RawCells(h3, 14, r, 10, 19);
        deck_.Card(h3);
        DeckCard h4("H4");
        RawCells(h4, 14, r, 20, 24);
        deck_.Card(h4);
    }
}

void Writer::Snowmelt()
{
    if (isnow_ == 0)
        return;
    int rows = ScanRows(15);
    for (int r = 1; r <= rows; r++) {
        DeckCard i1("I1");
        i1.Integer(CellText(15, 1, 1, r).c_str());
        RawCells(i1, 15, r, 2, 11);
        deck_.Card(i1);
    }
    if (isnow_ != 2)
        return;
    rows = ScanRows(16);
    for (int r = 1; r <= rows; r++) {
        DeckCard i2("I2");
        i2.Integer(CellText(16, 1, 1, r).c_str());
        RawCells(i2, 16, r, 2, 16);
        deck_.Card(i2);
    }
}

void Writer::Quality()
{
    if (kwalty_ != 1)
        return;
    iros_ = Set(6, 6) ? 1 : 0;
    deck_.Card(DeckCard("J1")
                   .Integer(FieldText(6, 1).c_str())
                   .Integer(FieldText(6, 2).c_str())
                   .Int(iros_)
                   .Integer(FieldText(6, 7).c_str())
                   .Real(FieldText(6, 3).c_str())
                   .Real(FieldText(6, 4).c_str())
                   .Real(FieldText(6, 5).c_str())
                   .Real(FieldText(6, 8).c_str())
                   .Real(FieldText(6, 10).c_str())
                   .Int(Grayed(6, 11) ? 0 : DeckInteger(FieldText(6, 11).c_str()))
                   .Int(Grayed(6, 12) ? 0 : DeckInteger(FieldText(6, 12).c_str())));

    int rows = ScanRows(8);
    for (int r = 1; r <= rows; r++) {
        DeckCard j2("J2");
        j2.Quoted(CellText(8, 1, 1, r).c_str())
            .Int(Code(CellText(8, 2, 1, r), kMethod, NCODES(kMethod)))
            .Int(Code(CellText(8, 3, 1, r), kDepend, NCODES(kDepend)))
            .Real(CellText(8, 4, 1, r).c_str());
        RawCells(j2, 8, r, 5, 9);
        deck_.Card(j2);
    }

    rows = ScanRows(7);
    for (int r = 1; r <= rows; r++) {
        DeckCard j3("J3");
        j3.Quoted(CellText(7, 1, 1, r).c_str())
            .Quoted(CellText(7, 2, 1, r).c_str())
            .Int(Code(CellText(7, 3, 1, r), kUnitKind, NCODES(kUnitKind)))
            .Int(Code(CellText(7, 4, 1, r), kBuildup, NCODES(kBuildup)))
            .Int(Code(CellText(7, 5, 1, r), kWashoff, NCODES(kWashoff)))
            .Int(Code(CellText(7, 6, 1, r), kDepend, NCODES(kDepend)))
            .Int(Code(CellText(7, 7, 1, r), kLink, NCODES(kLink)));
        RawCells(j3, 7, r, 8, 17);
        deck_.Card(j3);
    }

    std::vector<std::string> constituents;
    for (int r = 1; r <= RowsHeld(7); r++)
        constituents.push_back(CellText(7, 1, 1, r));

    if (Displayed(9)) {
        for (int r = 1; r <= RowsHeld(9); r++) {
            int kto = Position(constituents, CellText(9, 1, 1, r), false);
            int kfrom = Position(constituents, CellText(9, 2, 1, r), true);
            if (kto > 0 && kfrom > 0)
                deck_.Card(DeckCard("J4").Int(kto).Int(kfrom).Real(CellText(9, 3, 1, r).c_str()));
        }
    }

    if (Displayed(10)) {
        int n = ScanRows(10);
        if (n > 10)
            n = 10;
        if (n > 0) {
            DeckCard j5("J5");
            for (int r = 1; r <= n; r++)
                j5.Raw(CellText(10, 1, 1, r).c_str());
            deck_.Card(j5);
        }
    }

    if (iros_ == 1) {
        rows = ScanRows(17);
        for (int r = 1; r <= rows; r++) {
            if (DeckBlank(CellText(17, 2, 1, r).c_str()))
                continue;
            DeckCard k1("K1");
            k1.Integer(CellText(17, 1, 1, r).c_str());
            RawCells(k1, 17, r, 2, 6);
            deck_.Card(k1);
        }
    }

    std::vector<std::string> landuses;
    for (int r = 1; r <= RowsHeld(8); r++)
        landuses.push_back(CellText(8, 1, 1, r));

    rows = ScanRows(18);
    for (int r = 1; r <= rows; r++) {
        DeckCard l1("L1");
        l1.Integer(CellText(18, 1, 1, r).c_str());
        // A land use that is not in the table is written as 0, so that the
        // fields after it keep their places.
        l1.Int(Position(landuses, CellText(18, 2, 1, r), false));
        RawCells(l1, 18, r, 3, 14);
        deck_.Card(l1);
    }
}

void Writer::Printing()
{
    int in = ScanRows(21);
    int out = ScanRows(22);
    int nprnt = in + out;
    long interv = Set(19, 15) ? 0 : Set(19, 16) ? 1 : DeckInteger(FieldText(19, 18).c_str());
    deck_.Card(DeckCard("M1").Int(nprnt).Int(interv));
    if (nprnt > 0) {
        int limit = RowsHeld(20);
        if (limit > ROWSCAN)
            limit = ROWSCAN;
        int ndet = 0;
        while (ndet < limit && !DeckBlank(CellText(20, 1, 1, ndet + 1).c_str()) &&
               !DeckBlank(CellText(20, 2, 1, ndet + 1).c_str()))
            ndet++;
        if (ndet >= 1) {
            DeckCard m2("M2");
            m2.Int(ndet);
            for (int r = 1; r <= ndet; r++)
                m2.Yymmdd(CellText(20, 1, 1, r).c_str()).Yymmdd(CellText(20, 2, 1, r).c_str());
            deck_.Card(m2);
        } else {
            deck_.Line("M2 1 0 0");
        }
        DeckCard m3("M3");
        for (int r = 1; r <= out; r++)
            m3.Field("-" + DeckIntegerText(CellText(22, 1, 1, r).c_str()));
        for (int r = 1; r <= in; r++)
            m3.Integer(CellText(21, 1, 1, r).c_str());
        deck_.Card(m3);
    }
    int mdeep = ScanRows(23);
    if (mdeep >= 1) {
        DeckCard m4("M4");
        m4.Int(mdeep);
        for (int r = 1; r <= mdeep; r++)
            m4.Integer(CellText(23, 1, 1, r).c_str());
        deck_.Card(m4);
    }
}

int Writer::Write(std::string *message)
{
    std::string base = DeckBaseName(inputfilename);
    std::string deckname = base + ".RUN";
    met_ = FieldText(1, 2);

    deck_.Line("QL 1 0 8");
    deck_.Line("QM 7 20 21 30 40 50 60 70");
    deck_.Assign(8, base + ".INT");
    deck_.Assign(20, MetCompanionName(met_, ".MT1"));
    deck_.Assign(30, MetCompanionName(met_, ".MT2"));
    deck_.Line("$RUNOFF");
    deck_.Titles(FieldText(1, 1).c_str());

    if (!Control()) {
        if (message)
            *message = failure_ + " The model input deck " + deckname + " was not written.";
        return result_;
    }
    Channels();
    Subcatchments();
    Snowmelt();
    Quality();
    Printing();
    deck_.End();

    std::string error;
    if (!DeckWriteFile(deckname, deck_.Bytes(), &error)) {
        if (message)
            *message = error;
        return WRT_NODECK;
    }
    if (message)
        message->clear();
    return WRT_OK;
}

}  // namespace

std::string RunoffDeckName() { return DeckBaseName(inputfilename) + ".RUN"; }

int WriteInputFile(std::string *message)
{
    // A new Writer for each call starts with an empty deck and all codes at 0, so nothing carries
    // over from an earlier run.
    Writer w;
    return w.Write(message);
}
