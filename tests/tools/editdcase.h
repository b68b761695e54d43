// EDITD inputs from a short text description: values put into the store on
// top of what it holds (usually EDITD.DF), shared by tool_mkeditd_df, the
// unit tests and the window tests (header only: include it as
// "../tools/editdcase.h" from tests/unit, "../../tools/editdcase.h" from
// tests/ui).
//
// One statement a line; "#" at the start of a line makes a comment:
//   S.C = text         field C of screen S, pass 1 (the text runs to the line's
//                      end and may be empty)
//   S.C#K = text       the same for pass K
//   S.C[R] = text      row R of a grid column or a pick list, pass 1
//   S.C#K[R] = text    row R, pass K
//   rows S = N         the row count of screen S
//   typed S.C#K = text a field changed as on its screen: its rules run (window
//                      0) before the text is stored; a count that grows gives
//                      the new passes instance 1 of EDITD.DF in the current
//                      directory
//   defaults           the store as it stands is written to EDITD.DF in the
//                      current directory (for the defaults file itself, whose
//                      later passes are made from its first)
#ifndef EDITDCASE_H
#define EDITDCASE_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "editdrules.h"
#include "ronescr.h"
#include "storage.h"

namespace editdcase {

inline bool Number(const std::string &s, size_t *pos, int *v)
{
    size_t p = *pos;
    while (p < s.size() && s[p] == ' ')
        p++;
    size_t start = p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9')
        p++;
    if (p == start || p - start > 6)
        return false;
    *v = atoi(s.substr(start, p - start).c_str());
    *pos = p;
    return true;
}

inline bool Put(int s, int c, int k, int r, const std::string &text)
{
    if (s < 1 || s >= MAXSCREENS || c < 1 || c >= MAXCONTROLS || k < 1 || text.size() > MAXVALUE)
        return false;
    char v[MAXVALUE + 1];
    snprintf(v, sizeof v, "%s", text.c_str());
    if (r > 0)
        return r <= SI[s].maxrows && SetArrayField(s, c, k, r, v) == 0;
    return SetField(s, c, k, v) == 0;
}

}  // namespace editdcase

// Applies the description; false with a message naming the line at the
// first statement that cannot be applied (the ones before it stay applied).
inline bool EditdApplyCase(const std::string &text, std::string *error)
{
    using namespace editdcase;
    size_t at = 0;
    int lineno = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        lineno++;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        auto fail = [&](const char *why) {
            if (error)
                *error = "line " + std::to_string(lineno) + ": " + why + ": " + line;
            return false;
        };
        size_t p = 0;
        int s = 0, c = 0, k = 1, r = 0;
        if (line.compare(0, 5, "rows ") == 0) {
            p = 5;
            int n = 0;
            size_t eq = line.find('=');
            if (!Number(line, &p, &s) || eq == std::string::npos || (p = eq + 1, !Number(line, &p, &n)) || s < 1 ||
                s >= MAXSCREENS || n > SI[s].maxrows)
                return fail("rows S = N, N within the screen's rows");
            SI[s].nrows = (short)n;
            continue;
        }
        if (line == "defaults") {
            if (Savefile(EDITD_DEFAULTS) != 0)
                return fail("cannot write " EDITD_DEFAULTS);
            continue;
        }
        bool typed = line.compare(0, 6, "typed ") == 0;
        if (typed)
            p = 6;
        if (!Number(line, &p, &s) || p >= line.size() || line[p] != '.' || (p++, !Number(line, &p, &c)))
            return fail("S.C expected");
        if (p < line.size() && line[p] == '#') {
            p++;
            if (!Number(line, &p, &k))
                return fail("pass number expected after #");
        }
        if (p < line.size() && line[p] == '[') {
            p++;
            if (!Number(line, &p, &r) || p >= line.size() || line[p] != ']' || r < 1)
                return fail("row number expected in [ ]");
            p++;
        }
        while (p < line.size() && line[p] == ' ')
            p++;
        if (p >= line.size() || line[p] != '=')
            return fail("= expected");
        p++;
        if (p < line.size() && line[p] == ' ')
            p++;
        std::string value = line.substr(p);
        if (typed) {
            if (r > 0)
                return fail("a typed field is no row");
            EditdGrayRules(0, s, c, k, value.c_str(), RuleStoreOps);
        }
        if (!Put(s, c, k, r, value))
            return fail("no such field, pass or row");
    }
    return true;
}

#endif
