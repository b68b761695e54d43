// window-free: the screen access, dates and sibling command line that every
// program's rules use.
#include "rulekit.h"

#include <string.h>

#include "file.h"
#include "storage.h"
#include "strutil.h"
#include "textnum.h"

// Rules reach fields through a table of calls, so one rule can run on the store or on open
// controls. The store versions here ignore the window and touch only fields IsTableField accepts.
// Date checks cut the text by position, then test ranges.
const short months[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

void StoreRead(HWND, int s, int c, int inst, char *value)
{
    value[0] = 0;
    if (IsTableField(s, c))
        GetField(s, c, inst, value);
}

// Sets only the flag; InitScreen applies it to the control when the screen opens.
void StoreGray(HWND, int s, int c)
{
    if (IsTableField(s, c))
        SI[s].CI[c].grayed = 1;
}

void StoreUngray(HWND, int s, int c)
{
    if (IsTableField(s, c))
        SI[s].CI[c].grayed = 0;
}

void StoreShow(HWND, int, int, int, char *) {}
// -1 says there is no list, unlike 0, a list with nothing selected.
int StoreSelected(HWND, int, int, int *, int) { return -1; }
void StoreList(HWND, int, int, int) {}

// The integer in characters [from, from+2) of a text.
int Piece(const char *value, size_t len, size_t from)
{
    char two[3] = {0, 0, 0};
    // The bound on len handles short texts: "12/3" gives "3" from 3 and nothing from 6.
    for (size_t i = 0; i < 2 && from + i < len; i++)
        two[i] = value[from + i];
    return (int)TextInteger(two, NUMBER_BLANKS);
}

bool DateShape(const char *value, bool startdate)
{
    if (!value)
        return false;
    size_t len = strlen(value);
    if (len < 6 || value[2] != '/' || value[5] != '/')
        return false;
    int mm, dd, yy;
    DatePieces(value, &mm, &dd, &yy);
    if (mm < 1 || mm > 12 || yy < 0 || yy > 99)
        return false;
    // The month test above keeps this index inside the table. "02/30/97" fails as a start date (30
    // > 29) but passes as an ending date.
    int maxday = startdate ? months[mm - 1] : 31;
    return dd >= 1 && dd <= maxday;
}

}  // namespace

const RuleOps RuleStoreOps = {StoreRead, StoreGray, StoreUngray, StoreShow, StoreSelected, StoreList};

std::string RuleRead(const RuleOps &ops, HWND hWnd, int s, int c, int inst)
{
    char v[MAXVALUE + 1] = "";
    ops.read(hWnd, s, c, inst, v);
    // Ends the text even if a reader fills the whole buffer.
    v[MAXVALUE] = 0;
    return v;
}

void RuleGray(const RuleOps &ops, HWND hWnd, int s, int c, bool gray)
{
    if (gray)
        ops.gray(hWnd, s, c);
    else
        ops.ungray(hWnd, s, c);
}

void DatePieces(const char *value, int *mm, int *dd, int *yy)
{
    size_t len = value ? strlen(value) : 0;
    *mm = len ? Piece(value, len, 0) : 0;
    *dd = len ? Piece(value, len, 3) : 0;
    *yy = len ? Piece(value, len, 6) : 0;
}

bool StartDateValid(const char *value) { return DateShape(value, true); }
bool EndDateValid(const char *value) { return DateShape(value, false); }

std::string SiblingCommand(const char *program, const char *inputname)
{
    // The blank stays even when no name follows.
    std::string cmd = std::string(program) + " ";
    std::string base = FileBaseName(inputname);
    if (!base.empty() && bexists((base + ".int").c_str()))
        cmd += base;
    return cmd;
}
