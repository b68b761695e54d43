// The grid's clipboard commands and its delimited text files.
#include "clip.h"

#include "delim.h"
#include "filedialog.h"
#include "filemenu.h"
#include "globals.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Moves rectangles of grid cells between the stored field values and the clipboard or a delimited
// text file. Each command checks the screen number first, has rangebounds fit the range to the
// screen's counts, lets RangeFields pick the columns and hands a Reader or Writer to the format or
// parse routine. Outgoing text is built whole before the clipboard or the target file is touched.
// Incoming commands keep an end bound of -1 until the user has agreed, and only then does
// resolverange turn it into real limits.
const char *kPasteAsk =
    "Pasting will paste a rectangular range from the clipboard starting at the current cell position.  Any data "
    "in this rectangle will be overwritten.  Only restore can be used to restore the original values of when the "
    "screen was first displayed.  Are you sure you want to paste?";
const char *kImportAsk =
    "Importing will paste a rectangular range from the file starting at the current cell position.  Any data in "
    "this rectangle will be overwritten.  Only restore can be used to restore the original values of when the "
    "screen was first displayed.  Are you sure you want to import?";

void ErrorBox(const std::string &text)
{
    // A null caption makes Windows show its default title, "Error".
    MessageBoxA(GetFocus(), text.c_str(), 0, MB_OK | MB_SYSTEMMODAL | MB_ICONHAND);
}

bool Ask(const char *text, const char *caption)
{
    return MessageBoxA(GetFocus(), text, caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

bool ValidScreen(int s)
{
    // The callers need this before NControls and NRows, which index SI without a check of their
    // own; screen 0 is refused too.
    return s >= 1 && s < MAXSCREENS;
}

int NControls(int s)
{
    return std::max(0, std::min<int>(SI[s].ncontrols, MAXCONTROLS - 1));
}

// Rows in use, held to the row capacity.
int NRows(int s)
{
    return std::max(0, std::min<int>(SI[s].nrows, SI[s].maxrows));
}

// The fields of a range, without units columns.
std::vector<XField> RangeFields(int s, int from, int to)
{
    std::vector<XField> f;
    // Units columns leave no gap: for fields 2 to 4 with field 3 of kind 9 the list is 2, 4, so
    // the text has two columns. A range whose end lies before its start gives an empty list.
    for (int c = from; c <= to && c < MAXCONTROLS; c++)
        if (c >= 1 && SI[s].CI[c].controltype != 9)
            f.push_back({c, SI[s].CI[c].fieldtype});
    return f;
}

CellReader Reader(int s, int inst)
{
    return [s, inst](int f, int r) {
        char buf[MAXVALUE + 1];
        GetArrayField(s, f, inst, r, buf);
        return std::string(buf);
    };
}

CellWriter Writer(int s, int inst)
{
    return [s, inst](int f, int r, const std::string &text) {
        // SetArrayField takes a writable pointer, so it gets a private copy; for an empty string
        // the pointer still leads to a terminating zero, which cutclip relies on.
        std::string buf = text;
        SetArrayField(s, f, inst, r, &buf[0]);
    };
}

std::string DirectoryOf(const std::string &path)
{
    size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return ".";
    // The root keeps its slash: "C:\a.txt" gives "C:\", since "C:" alone would mean the current
    // directory of that drive. "d\a.txt" gives plain "d".
    if (slash == 0 || (slash == 2 && path[1] == ':'))
        return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

// Writes a new file beside `path` and then puts it in its place, so that a
// failed write leaves the old file as it was.
bool WriteWhole(const std::string &path, const std::string &bytes)
{
    std::string dir = DirectoryOf(path);
    std::vector<char> tmp(dir.size() + MAX_PATH + 16);
    // With 0 as the unique number this call also creates the file, so each later failure has to
    // delete it.
    if (!GetTempFileNameA(dir.c_str(), "exp", 0, tmp.data()))
        return false;
    FILE *f = fopen(tmp.data(), "wb");
    bool ok = f != 0;
    if (f) {
        ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // fclose stands first in the condition so that the file is closed even after a short
        // write; its result counts because buffered bytes may fail only then.
        ok = fclose(f) == 0 && ok;
    }
    if (ok)
        ok = MoveFileExA(tmp.data(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != 0;
    if (!ok)
        DeleteFileA(tmp.data());
    return ok;
}

// Reads the file as far as `lines` rows (or to its end); false when it
// cannot be opened.  A row takes at most DELIM_MAXLINE characters and its
// line end, which bounds what is read of a file without line ends.
bool ReadLines(const std::string &path, int lines, std::string *out)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    int seen = 0;
    size_t most = (size_t)(lines > 0 ? lines : 0) * (DELIM_MAXLINE + 2);
    // Both limits are tested before a read, so the content can run past them by up to one buffer.
    // With no rows wanted nothing is read, and an existing file still gives true.
    while (seen < lines && out->size() < most && (n = fread(buf, 1, sizeof buf, f)) > 0) {
        out->append(buf, n);
        seen += (int)std::count(buf, buf + n, '\n');
    }
    fclose(f);
    return true;
}

}  // namespace

void OutofMemory()
{
    ErrorBox("Out of Memory");
}

int copyclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst)
{
    if (!ValidScreen(s))
        return 1;
    XRange r = rangebounds(fromf, tof, fromr, tor, NControls(s), NRows(s));
    std::string text = clipformat(RangeFields(s, r.fromfield, r.tofield), r.fromrow, r.torow, Reader(s, inst));
    // The clipboard requires a movable block; the extra byte is for the terminating zero that ends
    // CF_TEXT.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!h) {
        OutofMemory();
        return 1;
    }
    char *p = (char *)GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        OutofMemory();
        return 1;
    }
    memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    if (!OpenClipboard(hWnd)) {
        GlobalFree(h);
        ErrorBox("Can not open Clipboard");
        return 1;
    }
    EmptyClipboard();
    // On success the system owns the block and it must not be freed here; on failure it is still
    // ours. The earlier clipboard content is gone either way.
    if (!SetClipboardData(CF_TEXT, h)) {
        CloseClipboard();
        GlobalFree(h);
        ErrorBox("Can not open Clipboard");
        return 1;
    }
    CloseClipboard();
    return 0;
}

void cutclip(HWND, int s, int fromf, int tof, int fromr, int tor, int inst)
{
    if (!ValidScreen(s))
        return;
    XRange r = rangebounds(fromf, tof, fromr, tor, NControls(s), NRows(s));
    CellWriter put = Writer(s, inst);
    for (const XField &f : RangeFields(s, r.fromfield, r.tofield))
        for (int row = r.fromrow; row <= r.torow; row++)
            put(f.field, row, "");
}

void pasteclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst)
{
    if (!ValidScreen(s))
        return;
    XRange r = rangebounds(fromf, tof, fromr, tor, NControls(s), NRows(s), true);
    // One open end is enough to ask; a range with both ends given is pasted without a question.
    if ((r.tofield == -1 || r.torow == -1) && !Ask(kPasteAsk, "Paste"))
        return;
    if (!OpenClipboard(hWnd)) {
        ErrorBox("Can not open Clipboard");
        return;
    }
    HANDLE h = GetClipboardData(CF_TEXT);
    if (!h) {
        CloseClipboard();
        ErrorBox("Clipboard does not contain text format.");
        return;
    }
    std::vector<char> text;
    const char *p = (const char *)GlobalLock(h);
    bool copied = false;
    if (p) {
        // An exception from the allocation must not leave with the block locked and the clipboard
        // open, so it is held here and reported after both are released.
        try {
            text.assign(p, p + GlobalSize(h));
            copied = true;
        } catch (...) {
        }
        GlobalUnlock(h);
    }
    CloseClipboard();
    if (!copied) {
        OutofMemory();
        return;
    }
    r = resolverange(r, NControls(s), NRows(s));
    clipparse(text.data(), text.size(), RangeFields(s, r.fromfield, r.tofield), r.fromrow, r.torow, Writer(s, inst));
}

void exportclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst)
{
    if (!ValidScreen(s))
        return;
    XRange r = rangebounds(fromf, tof, fromr, tor, NControls(s), NRows(s));
    char name[FE_PATHMAX];
    int type = OpenIEFile(hWnd, 1, name);
    if (!type)
        return;
    std::string text = delimformat(type, RangeFields(s, r.fromfield, r.tofield), r.fromrow, r.torow, Reader(s, inst));
    if (!WriteWhole(name, text))
        ErrorBox(std::string("Can not create file ") + name);
}

void importclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst)
{
    if (!ValidScreen(s))
        return;
    XRange r = rangebounds(fromf, tof, fromr, tor, NControls(s), NRows(s), true);
    if ((r.tofield == -1 || r.torow == -1) && !Ask(kImportAsk, "Import"))
        return;
    char name[FE_PATHMAX];
    int type = OpenIEFile(hWnd, 2, name);
    if (!type)
        return;
    // Must precede ReadLines, which needs a real row count: rows 5 to 8 give 4, while an end of -1
    // would give -5 and read nothing.
    r = resolverange(r, NControls(s), NRows(s));
    std::string content;
    if (!ReadLines(name, r.torow - r.fromrow + 1, &content)) {
        ErrorBox(std::string("Can not open file ") + name);
        return;
    }
    delimparse(type, content, RangeFields(s, r.fromfield, r.tofield), r.fromrow, r.torow, Writer(s, inst));
}

int OpenIEFile(HWND hWnd, int mode, char *name)
{
    char text[256] = "";
    LoadStringA(hInst, 37, text, sizeof text);
    std::string filter = iefilter(text);
    name[0] = 0;
    OPENFILENAMEA ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hWnd;
    ofn.hInstance = hInst;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name;
    ofn.nMaxFile = FE_PATHMAX;
    ofn.lpstrInitialDir = FeDialogFolder();
    BOOL ok;
    if (mode == 2) {
        ofn.lpstrTitle = "Import";
        ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        ok = FeGetOpenFileName(&ofn);
    } else {
        ofn.lpstrTitle = "Export";
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        ok = FeGetSaveFileName(&ofn);
    }
    if (!ok) {
        name[0] = 0;
        return 0;
    }
    return ofn.nFilterIndex == 2 ? 2 : 1;
}
