// window-free: element type codes and the user-shape table.
#include "eltypes.h"

#include "deck.h"

#include <string.h>

// Turns an element's TYPE text into its card code and back by searching three fixed tables in
// turn. The pipe-file prefixes and the user shapes are tested between the tables, so the first
// match decides the code. Both user-shape lookups read the shared shape array, but shape_index
// stops at nshape while type_num looks at both entries whatever nshape holds.
std::string shape[MAX_USER_SHAPES + 1];
int nshape = 0;

namespace {

struct TypeEntry {
    int code;
    const char *name;
};

// In the order of the tests; the user shapes (17, 18) and the pipe-file
// prefixes (16, 22) come between them.
const TypeEntry kConduits[] = {
    {1, "Circular"},       {2, "Rectangular"},   {3, "Egg shape"},      {4, "Horseshore"},
    {5, "Gothic"},         {6, "Catenary"},      {7, "Semielliptic"},   {8, "Baslet-Handle"},
    {9, "Semi-circular"},  {10, "Modified B-H"}, {11, "R+tri bottom"},  {12, "R+round bottom"},
    {13, "Trapezoid"},     {14, "Parabolic"},    {15, "Power F"},
};
const TypeEntry kElements[] = {
    {19, "Manhole"},
    {20, "Lift station"},
    {21, "Flow divider 1"},
};
const TypeEntry kLaterElements[] = {
    {23, "Flow divider-weir"},
    {24, "Flow divider 2"},
    {25, "Backwater"},
};

// Zero can mean "not found" because no table holds a code 0.
int Find(const TypeEntry *t, size_t n, const char *text)
{
    for (size_t i = 0; i < n; i++)
        if (DeckSameText(text, t[i].name))
            return t[i].code;
    return 0;
}

bool BeginsWith(const char *text, const char *prefix)
{
    size_t n = strlen(prefix);
    if (strlen(text) < n)
        return false;
    // Only the first n characters take part, so "xhec2a.pip" is compared as "xhec2".
    return DeckSameText(std::string(text, n).c_str(), prefix);
}

}  // namespace

int type_num(const char *type)
{
    const char *t = type ? type : "";
    int code = Find(kConduits, sizeof kConduits / sizeof *kConduits, t);
    if (code)
        return code;
    if (BeginsWith(t, "XHEC2"))
        return 16;
    // Without the empty test, an empty TYPE text would match an unused entry 2 and give 18.
    for (int k = 1; k <= MAX_USER_SHAPES; k++)
        if (!shape[k].empty() && DeckSameText(t, shape[k].c_str()))
            return 16 + k;
    code = Find(kElements, sizeof kElements / sizeof *kElements, t);
    if (code)
        return code;
    if (BeginsWith(t, "XTANK"))
        return 22;
    code = Find(kLaterElements, sizeof kLaterElements / sizeof *kLaterElements, t);
    // A result of 17 does not prove a match with entry 1, since unknown texts end here too;
    // shape_index tells the two apart.
    return code ? code : 17;
}

const char *type_name(int ntype)
{
    for (const TypeEntry &e : kConduits)
        if (e.code == ntype)
            return e.name;
    for (const TypeEntry &e : kElements)
        if (e.code == ntype)
            return e.name;
    for (const TypeEntry &e : kLaterElements)
        if (e.code == ntype)
            return e.name;
    return "";
}

int shape_index(const char *text)
{
    const char *t = text ? text : "";
    for (int k = 1; k <= nshape && k <= MAX_USER_SHAPES; k++)
        if (DeckSameText(t, shape[k].c_str()))
            return k;
    return 0;
}
