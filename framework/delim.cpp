// window-free: the grid's clipboard text and delimited text files.
#include "delim.h"

#include <string.h>

// Works out which cells a grid range covers and converts them to and from clipboard text and tab-
// or comma-delimited files. Going out, clipformat and delimformat ask a CellReader for each cell;
// coming in, clipparse and delimparse cut the text into lines, and tabline or commaline hands each
// cell to a CellWriter. The order of the fields vector sets the order of the columns. The
// functions share no state, and the parsers stop at lastrow, so an open range has to be resolved
// before they are called.
XRange rangebounds(int fromf, int tof, int fromr, int tor, int ncontrols, int nrows, bool keepopen)
{
    XRange r = {fromf, tof, fromr, tor};
    if (!keepopen) {
        if (r.tofield == -1)
            r.tofield = ncontrols;
        if (r.torow == -1)
            r.torow = nrows;
    }
    // An end still at -1 is open, not small, so it takes no part in the swap; 5 to 2 becomes 2 to
    // 5.
    if (r.tofield != -1 && r.tofield < r.fromfield) {
        int t = r.fromfield;
        r.fromfield = r.tofield;
        r.tofield = t;
    }
    if (r.torow != -1 && r.torow < r.fromrow) {
        int t = r.fromrow;
        r.fromrow = r.torow;
        r.torow = t;
    }
    if (r.fromfield < 1)
        r.fromfield = 1;
    // With no rows, a range of 1 to -1 becomes 1 to 0, is swapped to 0 to 1, and ends as 1 to 0
    // after the clamps, so a loop over it does nothing.
    if (r.fromrow < 1)
        r.fromrow = 1;
    if (r.tofield > ncontrols)
        r.tofield = ncontrols;
    if (r.torow > nrows)
        r.torow = nrows;
    return r;
}

XRange resolverange(XRange r, int ncontrols, int nrows)
{
    // Meant for a range kept open by rangebounds: there is no swap here, so a start past the last
    // row gives from > to, which the row loops take as empty.
    if (r.tofield == -1 || r.tofield > ncontrols)
        r.tofield = ncontrols;
    if (r.torow == -1 || r.torow > nrows)
        r.torow = nrows;
    return r;
}

std::string clipformat(const std::vector<XField> &fields, int fromrow, int torow, const CellReader &get)
{
    std::string out;
    for (int row = fromrow; row <= torow; row++) {
        for (size_t i = 0; i < fields.size(); i++) {
            out += get(fields[i].field, row);
            if (i + 1 < fields.size())
                out += '\t';
        }
        out += '\n';
    }
    return out;
}

namespace {

// The cells of a TAB-separated line: every field but the last takes the text
// up to the next TAB while the line has one; the field reached takes the
// rest, cut at its next TAB.
void tabline(const std::string &line, const std::vector<XField> &fields, int row, const CellWriter &put)
{
    // Without this check the put after the loop would index an empty vector.
    if (fields.empty())
        return;
    size_t pos = 0, i = 0;
    for (; i + 1 < fields.size(); i++) {
        size_t tab = line.find('\t', pos);
        // A short line stops here with i at the field that takes its last cell, and the fields
        // after it are not written: "a\tb" into three fields leaves the third as it was.
        if (tab == std::string::npos)
            break;
        put(fields[i].field, row, line.substr(pos, tab - pos));
        pos = tab + 1;
    }
    // With fields left over in the line, the last one is cut at its next TAB: "a\tb\tc" into two
    // fields stores a and b and drops c.
    size_t tab = line.find('\t', pos);
    put(fields[i].field, row, line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
}

void commaline(const std::string &line, const std::vector<XField> &fields, int row, const CellWriter &put)
{
    size_t pos = 0, n = line.size();
    for (size_t i = 0; i < fields.size(); i++) {
        std::string value;
        bool sep = false;  // a comma ended this field: another one follows
        if (pos < n && line[pos] == '"') {
            pos++;
            for (;;) {
                size_t q = line.find('"', pos);
                if (q == std::string::npos) {  // no closing quote: the rest of the line
                    value += line.substr(pos);
                    pos = n;
                    break;
                }
                value += line.substr(pos, q - pos);
                pos = q + 1;
                // Two quotes in a row stand for one quote inside the value, so reading goes on; a
                // single one closes it. "a""b" gives a"b.
                if (pos < n && line[pos] == '"') {
                    value += '"';
                    pos++;
                    continue;
                }
                break;
            }
            if (pos < n && line[pos] == ',') {
                pos++;
                sep = true;
            }
        } else {
            size_t c = line.find(',', pos);
            if (c == std::string::npos) {
                value = line.substr(pos);
                pos = n;
            } else {
                value = line.substr(pos, c - pos);
                pos = c + 1;
                sep = true;
            }
        }
        put(fields[i].field, row, value);
        // A line ends with its last field: after a closing comma one empty
        // field follows, so "1,2," and "" are whole rows as written.
        if (pos >= n && !sep)
            break;
    }
}

}  // namespace

int clipparse(const char *data, size_t size, const std::vector<XField> &fields, int fromrow, int lastrow,
              const CellWriter &put)
{
    if (!data)
        return 0;
    // The data block may be larger than its text, so the text ends at the first NUL, if there is
    // one.
    const void *nul = memchr(data, 0, size);
    size_t len = nul ? (size_t)((const char *)nul - data) : size;
    int row = fromrow, written = 0;
    size_t pos = 0;
    while (pos < len && row <= lastrow) {
        const char *lf = (const char *)memchr(data + pos, '\n', len - pos);
        size_t end = lf ? (size_t)(lf - data) : len;
        std::string line(data + pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only a lone CR at the very end gets here with an empty line; it is not a row. An empty
        // line that has its LF is one, and stores an empty text in the first field.
        if (!lf && line.empty())
            break;
        tabline(line, fields, row, put);
        written++;
        row++;
        if (!lf)
            break;
        pos = end + 1;
    }
    return written;
}

std::string commacell(const std::string &text, int fieldtype)
{
    // A text field is quoted even when empty, giving "". In other fields only a comma or quote
    // calls for it: 6" becomes "6""".
    if (fieldtype != 0 && text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

std::string delimformat(int type, const std::vector<XField> &fields, int fromrow, int torow, const CellReader &get)
{
    std::string out;
    for (int row = fromrow; row <= torow; row++) {
        for (size_t i = 0; i < fields.size(); i++) {
            std::string cell = get(fields[i].field, row);
            // Any type other than DELIM_COMMA is written with TABs and without quoting, matching
            // the choice in delimline.
            out += type == DELIM_COMMA ? commacell(cell, fields[i].fieldtype) : cell;
            if (i + 1 < fields.size())
                out += type == DELIM_COMMA ? ',' : '\t';
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> delimlines(const std::string &content)
{
    std::vector<std::string> lines;
    size_t pos = 0, n = content.size();
    while (pos < n) {
        size_t lf = content.find('\n', pos);
        size_t end = lf == std::string::npos ? n : lf;
        std::string line = content.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The loop below adds nothing for an empty line, so it is added here; dropping it would
        // move the later rows up by one.
        if (line.empty()) {
            lines.push_back(line);
        } else {
            // A line of 70000 characters gives pieces of 32767, 32767 and 4466, each counted as a
            // row by delimparse.
            for (size_t p = 0; p < line.size(); p += DELIM_MAXLINE)
                lines.push_back(line.substr(p, DELIM_MAXLINE));
        }
        pos = lf == std::string::npos ? n : lf + 1;
    }
    return lines;
}

void delimline(int type, const std::string &line, const std::vector<XField> &fields, int row, const CellWriter &put)
{
    if (type == DELIM_COMMA)
        commaline(line, fields, row, put);
    else
        tabline(line, fields, row, put);
}

int delimparse(int type, const std::string &content, const std::vector<XField> &fields, int fromrow, int lastrow,
               const CellWriter &put)
{
    int row = fromrow, written = 0;
    for (const std::string &line : delimlines(content)) {
        if (row > lastrow)
            break;
        delimline(type, line, fields, row, put);
        row++;
        written++;
    }
    return written;
}

std::string iefilter(const char *text)
{
    std::string f = text && *text ? text : "Tab delimited|*.*|Comma delimited|*.*|";
    for (char &c : f)
        if (c == '|')
            c = '\0';
    // The first NUL ends the last string even if the text has no closing '|', and the second ends
    // the list. The result has NULs inside, so its length must come from size(), not strlen.
    f += '\0';
    f += '\0';
    return f;
}
