// Runoff interface files from a short text description: the reading of the
// description and the writing of the file, shared by tool_mkint and the unit
// tests (header only: include it as "../tools/intdesc.h" from tests/unit).
//
// Description: one statement a line; "#" starts a comment; words are
// separated by blanks; a word in double quotes may hold blanks and the
// escapes \0 (a zero byte), \\, \" and \xHH.
//
//   title1 <text to the line's end>   also title2, title3, title4 (80 characters,
//                                     blank-padded; default blank)
//   date <idatez> <tzero>             start day number yyddd and time (default 0 0)
//   source <word>                     20 characters, blank-padded (default RUNOFF)
//   locations <id> ...                numbered locations (njce 0); a word a:b
//                                     stands for the ids a to b
//   names <name> ...                  named locations (njce 1), 10 characters each
//   pollutant <name> <unit> <kind>    one pollutant (repeat the line for more): name
//                                     and unit 8 characters, blank-padded; kind int32
//   qconv <real>                      flow factor (default 1.0 = U.S. units; any
//                                     strtof form, e.g. 0x1.000002p+0 for one bit off)
//   triba <real>                      total tributary area (default 0)
//   locats <n> / nqual <n> / njce <n> the numbers written in record 6 instead of
//                                     those of the lists (damaged files)
//   step <jday> <tmday> <delta> <v>...  one time step: per location its flow and
//                                     its loads, locations x (1 + pollutants) values;
//                                     1 + pollutants values are taken for every
//                                     location alike
//   repeat <n>                        the last step n more times, each delta seconds
//                                     after the one before (past midnight the day
//                                     number moves to the next day, past a year's
//                                     last day to day 1 of the next year)
//   cut <bytes>                       the file ends after this many bytes
//
// Records are framed with correct length words.
#ifndef INTSPEC_H
#define INTSPEC_H

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "daynum.h"
#include "lebytes.h"
#include "rdrunoff.h"

struct IntDesc {
    std::string title[4];
    int32_t idatez = 0;
    float tzero = 0;
    std::string source = "RUNOFF";
    bool named = false;
    std::vector<int32_t> ids;
    std::vector<std::string> names;
    struct Pollutant {
        std::string name, unit;
        int32_t ndim = 0;
    };
    std::vector<Pollutant> poll;
    float qconv = 1.0f;
    float triba = 0;
    bool setLocats = false, setNqual = false, setNjce = false;
    int32_t locats = 0, nqual = 0, njce = 0;
    struct Step {
        int32_t jday = 0;
        float tmday = 0, delta = 0;
        std::vector<float> v;  // locations x (1 + pollutants)
        long repeat = 0;       // written 1 + repeat times
    };
    std::vector<Step> steps;
    long long cut = -1;        // bytes kept; -1: all

    size_t Locations() const { return named ? names.size() : ids.size(); }
};

namespace intdesc {

inline std::string Fixed(const std::string &s, size_t n)
{
    std::string t = s.substr(0, n);
    t.resize(n, ' ');
    return t;
}

inline std::string I32(int32_t v)
{
    unsigned char b[4];
    LePutInt32(b, v);
    return std::string((const char *)b, 4);
}

inline std::string F32(float v)
{
    unsigned char b[4];
    LePutFloat32(b, v);
    return std::string((const char *)b, 4);
}

inline std::string Record(const std::string &body) { return I32((int32_t)body.size()) + body + I32((int32_t)body.size()); }

// Words of a line, quotes and escapes taken; false on a broken escape or quote.
inline bool Words(const std::string &line, std::vector<std::string> *out)
{
    out->clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            i++;
        if (i >= n || line[i] == '#')
            break;
        std::string w;
        if (line[i] == '"') {
            i++;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    w += c;
                    continue;
                }
                if (i >= n)
                    return false;
                char e = line[i++];
                if (e == '0')
                    w += '\0';
                else if (e == '\\' || e == '"')
                    w += e;
                else if (e == 'x' && i + 2 <= n) {
                    w += (char)strtol(line.substr(i, 2).c_str(), nullptr, 16);
                    i += 2;
                } else
                    return false;
            }
            if (!closed)
                return false;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                w += line[i++];
        }
        out->push_back(w);
    }
    return true;
}

inline bool Real(const std::string &w, float *v)
{
    char *end = nullptr;
    *v = strtof(w.c_str(), &end);
    return !w.empty() && end && *end == '\0';
}

inline bool Int(const std::string &w, long long *v)
{
    char *end = nullptr;
    *v = strtoll(w.c_str(), &end, 10);
    return !w.empty() && end && *end == '\0';
}

}  // namespace intdesc

// Reads a description; false with a message naming the line on an error.
inline bool IntParseDesc(const std::string &text, IntDesc *desc, std::string *error)
{
    using namespace intdesc;
    *desc = IntDesc();
    size_t at = 0;
    int lineno = 0;
    auto fail = [&](const std::string &why) {
        *error = "line " + std::to_string(lineno) + ": " + why;
        return false;
    };
    while (at <= text.size()) {
        size_t e = text.find('\n', at);
        std::string line = text.substr(at, e == std::string::npos ? std::string::npos : e - at);
        at = e == std::string::npos ? text.size() + 1 : e + 1;
        lineno++;
        std::vector<std::string> w;
        if (!Words(line, &w))
            return fail("broken quote or escape");
        if (w.empty())
            continue;
        const std::string &k = w[0];
        long long n;
        if (k.size() == 6 && k.compare(0, 5, "title") == 0 && k[5] >= '1' && k[5] <= '4') {
            size_t p = line.find(k) + k.size();
            while (p < line.size() && line[p] == ' ')
                p++;
            std::string t = line.substr(p);
            if (!t.empty() && t.back() == '\r')
                t.pop_back();
            desc->title[k[5] - '1'] = t;
        } else if (k == "date" && w.size() == 3) {
            if (!Int(w[1], &n) || !Real(w[2], &desc->tzero))
                return fail("date: yyddd and a time");
            desc->idatez = (int32_t)n;
        } else if (k == "source" && w.size() == 2) {
            desc->source = w[1];
        } else if (k == "locations") {
            desc->named = false;
            for (size_t i = 1; i < w.size(); i++) {
                size_t c = w[i].find(':');
                long long a, b;
                if (c != std::string::npos && Int(w[i].substr(0, c), &a) && Int(w[i].substr(c + 1), &b) && a <= b &&
                    b - a < 100000) {
                    for (long long v = a; v <= b; v++)
                        desc->ids.push_back((int32_t)v);
                } else if (Int(w[i], &a)) {
                    desc->ids.push_back((int32_t)a);
                } else {
                    return fail("locations: numbers or ranges a:b");
                }
            }
        } else if (k == "names") {
            desc->named = true;
            desc->names.assign(w.begin() + 1, w.end());
        } else if (k == "pollutant" && w.size() == 4) {
            if (!Int(w[3], &n))
                return fail("pollutant: name unit kind");
            desc->poll.push_back({w[1], w[2], (int32_t)n});
        } else if (k == "qconv" && w.size() == 2) {
            if (!Real(w[1], &desc->qconv))
                return fail("qconv: a real");
        } else if (k == "triba" && w.size() == 2) {
            if (!Real(w[1], &desc->triba))
                return fail("triba: a real");
        } else if ((k == "locats" || k == "nqual" || k == "njce") && w.size() == 2) {
            if (!Int(w[1], &n))
                return fail(k + ": an integer");
            if (k == "locats")
                desc->setLocats = true, desc->locats = (int32_t)n;
            else if (k == "nqual")
                desc->setNqual = true, desc->nqual = (int32_t)n;
            else
                desc->setNjce = true, desc->njce = (int32_t)n;
        } else if (k == "step" && w.size() >= 4) {
            IntDesc::Step s;
            if (!Int(w[1], &n) || !Real(w[2], &s.tmday) || !Real(w[3], &s.delta))
                return fail("step: jday tmday delta values");
            s.jday = (int32_t)n;
            size_t per = 1 + desc->poll.size(), locs = desc->Locations();
            std::vector<float> v;
            for (size_t i = 4; i < w.size(); i++) {
                float x;
                if (!Real(w[i], &x))
                    return fail("step: a value is no number");
                v.push_back(x);
            }
            if (v.size() == per && locs > 1) {
                for (size_t l = 0; l < locs; l++)
                    s.v.insert(s.v.end(), v.begin(), v.end());
            } else if (v.size() == per * locs) {
                s.v = v;
            } else {
                return fail("step: " + std::to_string(per * locs) + " values wanted (or " + std::to_string(per) +
                            " for every location)");
            }
            desc->steps.push_back(s);
        } else if (k == "repeat" && w.size() == 2) {
            if (!Int(w[1], &n) || n < 0 || desc->steps.empty())
                return fail("repeat: a count after a step");
            desc->steps.back().repeat += (long)n;
        } else if (k == "cut" && w.size() == 2) {
            if (!Int(w[1], &n) || n < 0)
                return fail("cut: a byte count");
            desc->cut = n;
        } else {
            return fail("unknown statement \"" + k + "\" or wrong number of words");
        }
    }
    return true;
}

// Writes the file's bytes to sink piece by piece (steps one at a time, so a
// large file is never held whole); stops at desc.cut.  False when sink fails.
inline bool IntEmit(const IntDesc &desc, const std::function<bool(const std::string &)> &sink)
{
    using namespace intdesc;
    long long left = desc.cut;
    auto put = [&](const std::string &b) {
        if (left < 0)
            return sink(b);
        if (left == 0)
            return true;
        size_t n = (size_t)(b.size() < (unsigned long long)left ? b.size() : (size_t)left);
        left -= (long long)n;
        return sink(b.substr(0, n));
    };
    size_t locs = desc.Locations();
    size_t nq = desc.poll.size();
    int32_t locats = desc.setLocats ? desc.locats : (int32_t)locs;
    int32_t nqual = desc.setNqual ? desc.nqual : (int32_t)nq;
    int32_t njce = desc.setNjce ? desc.njce : (desc.named ? 1 : 0);

    std::string h = Record(Fixed(desc.title[0], 80)) + Record(Fixed(desc.title[1], 80)) +
                    Record(I32(desc.idatez) + F32(desc.tzero)) + Record(Fixed(desc.title[2], 80)) +
                    Record(Fixed(desc.title[3], 80)) +
                    Record(Fixed(desc.source, 20) + I32(locats) + I32(nqual) + F32(desc.triba) + I32(njce));
    std::string ids;
    if (desc.named)
        for (const std::string &n : desc.names)
            ids += Fixed(n, 10);
    else
        for (int32_t id : desc.ids)
            ids += I32(id);
    h += Record(ids);
    if (nq > 0) {
        std::string names, units, kinds;
        for (const IntDesc::Pollutant &p : desc.poll) {
            names += Fixed(p.name, 8);
            units += Fixed(p.unit, 8);
            kinds += I32(p.ndim);
        }
        h += Record(names) + Record(units) + Record(kinds);
    }
    h += Record(F32(desc.qconv));
    if (!put(h))
        return false;

    for (const IntDesc::Step &s : desc.steps) {
        int32_t jday = s.jday;
        double tmday = s.tmday;
        // The values are the same for every repeat: only the times change.
        std::string values;
        values.reserve(s.v.size() * 4);
        for (float v : s.v)
            values += F32(v);
        std::string len = I32((int32_t)(12 + values.size()));
        for (long r = 0; r <= s.repeat; r++) {
            if (left == 0)
                return true;
            if (r > 0) {
                tmday += s.delta;
                // Whole days at once (a huge or broken delta never loops long).
                if (tmday >= 86400 && tmday < 86400.0 * 1e6) {
                    double days = floor(tmday / 86400);
                    tmday -= days * 86400;
                    jday = (int32_t)countday(daycount(jday) + (long)days);
                }
            }
            if (!put(len + I32(jday) + F32((float)tmday) + F32(s.delta)) || !put(values) || !put(len))
                return false;
        }
    }
    return true;
}

// The whole file in memory (tests and fixtures).
inline std::string IntBytes(const IntDesc &desc)
{
    std::string out;
    IntEmit(desc, [&](const std::string &b) {
        out += b;
        return true;
    });
    return out;
}

// The file of a description; "" and the message in *error when the
// description is wrong.
inline std::string IntBytesOf(const std::string &text, std::string *error = nullptr)
{
    IntDesc desc;
    std::string why;
    if (!IntParseDesc(text, &desc, &why)) {
        if (error)
            *error = why;
        return std::string();
    }
    return IntBytes(desc);
}

#endif
