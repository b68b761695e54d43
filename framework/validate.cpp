// Field checks, error messages and the batch run's error log.
#include "validate.h"

#include "message.h"

#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "hooks.h"
#include "screen.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

// Checks field values and reports failures in a message box or, in the batch run, in the error
// log. RangeCheckScreen walks instances, fields and rows, and passes a nonzero id from CheckField
// to HandleError, which gets the user's answer through DisplayResError and DisplayError. The
// global failedcheck carries the state between them: 1 while the walk goes on, 2 when a field is
// to be corrected, 0 when the screen passed or the failure was accepted. A field has one gray flag
// for all instances, so the walk recomputes the flags for each instance it visits.
bool IsGrid(int s) { return SI[s].screentype == 0; }

// Held to 33, the last index of SI, however large numofscreens is.
int LastScreen() { return numofscreens < MAXSCREENS ? numofscreens : MAXSCREENS - 1; }

const int kMessageMax = 200;  // longest message text taken from the string table

// String `id` of the program's string table, at most kMessageMax
// characters; "" when it has none.
std::string LoadText(int id)
{
    if (id <= 0 || id > 0xFFFF)
        return "";
    char buf[kMessageMax + 1];
    int n = LoadStringA(hInst, (UINT)id, buf, sizeof buf);
    return n > 0 ? std::string(buf, (size_t)n) : std::string();
}

// Gray_Display with no window over the displayed screens of the repeated
// group of s (or s alone when it belongs to none), with instance k's values,
// so that the flags match instance k.
void RegrayGroup(int s, int k)
{
    int first = s, last = s;
    if (!FindScreenGroup(s, &first, &last))
        first = last = s;
    for (int g = first; g <= last; g++) {
        if (SI[g].display == 0)
            continue;
        for (int c = 1; c <= SI[g].ncontrols && c < MAXCONTROLS; c++) {
            // Read as the loop runs: a field grayed by the rule of an earlier one no longer
            // applies its own.
            if (SI[g].CI[c].grayed != 0)
                continue;
            int rows = IsGrid(g) ? SI[g].nrows : 1;
            for (int l = 1; l <= rows; l++) {
                char value[MAXVALUE + 1];
                if (IsGrid(g))
                    GetArrayField(g, c, k, l, value);
                else
                    GetField(g, c, k, value);
                Gray_Display(0, g, c, k, value);
            }
        }
    }
}

}  // namespace

bool FindScreenGroup(int s, int *first, int *last)
{
    if (s < 1 || s >= MAXSCREENS)
        return false;
    // Only a group's last screen has a nonzero jump, which names the first. With SI[7].jump = 5,
    // screen 6 finds first 5 and last 7, while screen 4 meets the same entry and is refused
    // because 5 > 4.
    for (int g = s; g <= LastScreen(); g++) {
        if (SI[g].jump == 0)
            continue;
        int f = SI[g].jump;
        if (f < 1 || f > s)
            return false;  // the next group starts after s: s is in none
        *first = f;
        *last = g;
        return true;
    }
    return false;
}

int RangeCheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    int c0 = 0, r0 = 0;
    if (!control)
        control = &c0;
    if (!row)
        row = &r0;
    // The loops run only while this stays 1. A failure whose message does not exist also leaves it
    // at 1, so the walk goes on to the next field.
    failedcheck = 1;
    *control = 0;
    *row = 0;
    if (s < 1 || s >= MAXSCREENS) {
        failedcheck = 0;
        return 0;
    }
    // The open screen is checked in its current instance only, with ungridded fields read from the
    // controls, as the store may lag behind them. Other screens are read from the store, instance
    // by instance.
    bool open = (s == screen);
    int firstk = open ? SI[s].curinst : 1;
    int lastk = open ? SI[s].curinst : SI[s].totalinst;
    bool regray = !open && SI[s].totalinst > 1;
    for (int k = firstk; k <= lastk && failedcheck == 1; k++) {
        if (regray)
            RegrayGroup(s, k);
        if (SI[s].display == 0)
            continue;
        for (int c = 1; c <= SI[s].ncontrols && c < MAXCONTROLS && failedcheck == 1; c++) {
            if (SI[s].CI[c].grayed != 0)
                continue;
            int rows = IsGrid(s) ? SI[s].nrows : 1;
            for (int l = 1; l <= rows && failedcheck == 1; l++) {
                char value[MAXVALUE + 1];
                if (IsGrid(s))
                    GetArrayField(s, c, k, l, value);
                else if (open)
                    GetControlValue(hWnd, s, c, k, value);
                else
                    GetField(s, c, k, value);
                int id = CheckField(hWnd, s, c, k, value);
                // Set before the call because HandleError reads them to place the focus, and
                // zeroes them unless the field is to be corrected.
                if (id != 0) {
                    *control = c;
                    *row = l;
                    HandleError(hWnd, s, id, yesno, k, control, row);
                }
            }
        }
    }
    int result = 1;
    // Still 1 means that nothing stopped the walk, so the screen passed.
    if (failedcheck == 1) {
        failedcheck = 0;
        result = 0;
    }
    // HandleError may have moved curinst to the failing instance, so it is read again here to make
    // the flags match the instance now current.
    if (regray)
        RegrayGroup(s, SI[s].curinst);
    return result;
}

int RangeCheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    if (!IsScreenField(s, control))
        return 0;
    char v[MAXVALUE + 1];
    // The steps below work on this copy, cut to 255 characters; a null value counts as empty.
    snprintf(v, sizeof v, "%s", value ? value : "");
    double d = convert(hWnd, s, control, inst, v);
    const ControlInfo &ci = SI[s].CI[control];
    // A bad character is reported by its own message; a program without
    // that message goes on to the date and range steps.
    if (CharValidate(hWnd, s, control, v) == 1 && !LoadText(ci.fieldtype).empty())
        return ci.fieldtype;
    return RangeFails(ci.fieldtype, ci.min, ci.max, d, v) ? GetRangeID(s, control) : 0;
}

int CharValidate(HWND hWnd, int s, int control, char *value)
{
    if (!IsScreenField(s, control))
        return 0;
    int p = ValidateByType(SI[s].CI[control].fieldtype, value ? value : "");
    if (p == 0)
        return 0;
    HWND h = hWnd ? GetDlgItem(hWnd, GetControlID(s, control)) : 0;
    if (h) {
        // Posted, so the focus moves only after the current message is done. The selection counts
        // from 0 and excludes its end: p = 3 selects from 2 to 3, the third character.
        PostMessageA(hWnd, WM_GOTOFIELD, (WPARAM)control, 1);
        if (SI[s].CI[control].controltype == KIND_EDIT)
            SendMessageA(h, EM_SETSEL, (WPARAM)(p - 1), (LPARAM)p);
    }
    return 1;
}

void HandleError(HWND hWnd, int s, int rangeid, int yesno, int inst, int *control, int *row)
{
    int c0 = 0, r0 = 0;
    if (!control)
        control = &c0;
    if (!row)
        row = &r0;
    // A negative id shows no message and counts as a failure to correct.
    failedcheck = rangeid > 0 ? DisplayResError(hWnd, rangeid, yesno) : 2;
    if (failedcheck != 2) {
        *control = 0;
        *row = 0;
        return;
    }
    if (s < 1 || s >= MAXSCREENS)
        return;
    if (s == screen) {
        if (hWnd)
            PostMessageA(hWnd, WM_GOTOFIELD, (WPARAM)*control, IsGrid(s) ? *row : 0);
        return;
    }
    if (inst >= 1 && inst != SI[s].curinst) {
        int first = s, last = s;
        if (!FindScreenGroup(s, &first, &last))
            first = last = s;
        // The screens of a group change instance together, so that they keep showing the same one.
        for (int g = first; g <= last; g++)
            SI[g].curinst = (short)inst;
    }
}

int DisplayResError(HWND hWnd, int rid, int yesno)
{
    std::string text = LoadText(rid);
    // The 1 reaches failedcheck through HandleError and lets RangeCheckScreen continue.
    if (text.empty())
        return 1;
    // Nobody can accept an error in the batch run, so each logged one counts as to be corrected.
    if (batchrun) {
        ErrLog(text.c_str());
        return 2;
    }
    if (yesno > 0)
        text += "\nDo you want to correct the error?";
    // Yes or OK becomes 2 and No becomes 0; without a question the user therefore cannot accept
    // the error.
    return DisplayError(hWnd, text.c_str(), yesno) == 1 ? 2 : 0;
}

int DisplayError(HWND hWnd, const char *msg, int yesno)
{
    if (!msg)
        msg = "";
    if (batchrun) {
        ErrLog(msg);
        return 1;
    }
    if (yesno > 0)
        return MessageBoxA(hWnd, msg, 0, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES ? 1 : 0;
    MessageBoxA(hWnd, msg, yesno < 0 ? "Warning" : "Error", MB_OK | MB_ICONINFORMATION);
    return 1;
}

static int underinput;
static int logged;

void ErrLogUnderInput(int on) { underinput = on; }
int ErrLogCount() { return logged; }

void ErrLog(const char *text)
{
    logged++;
    // Names and texts in a message may come from a file: a control character
    // other than a line end is written as a blank, so every message keeps
    // to its own lines.
    auto put = [](std::string &out, const char *p) {
        for (; *p; p++) {
            unsigned char c = (unsigned char)*p;
            if (c == '\r' && p[1] == '\n')
                continue;
            if (c == '\n')
                out += "\r\n";
            else
                out += c < 0x20 || c == 0x7F ? ' ' : (char)c;
        }
    };
    std::string out = "*** ";
    put(out, underinput ? inputfilename : programname);
    out += " ***\r\n";
    put(out, text ? text : "");
    out += "\r\n";
    FILE *f = fopen("errlog.log", "ab");
    if (!f)
        return;  // the message is lost; the run goes on
    fwrite(out.data(), 1, out.size(), f);
    fclose(f);
}

int FrameworkBox(HWND owner, const char *text, const char *caption, UINT type)
{
    if (!batchrun)
        return MessageBoxA(owner, text, caption, type);
    ErrLog(text);
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    // Cancel rather than Retry, so a caller that repeats on Retry cannot loop forever unattended.
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

// The window-free code's messages take the same road as the framework's own.
static const bool fe_message_sink_set = (SetFeMessageSink(FrameworkBox), true);
