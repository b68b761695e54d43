// Element type codes: the names (case ignored, misspellings kept), the
// pipe-file prefixes, the user shapes and the inverse names.
#include <gtest/gtest.h>

#include <string>

#include "eltypes.h"

namespace {

class ElementTypes : public ::testing::Test {
protected:
    void SetUp() override { Shapes("", ""); }
    void TearDown() override { Shapes("", ""); }
    void Shapes(const char *a, const char *b)
    {
        shape[1] = a;
        shape[2] = b;
        nshape = (*a ? 1 : 0) + (*b ? 1 : 0);
    }
};

TEST_F(ElementTypes, CodesOfTypeTexts)
{
    Shapes("xshap1.pip", "xshap2.pip");
    struct Case {
        const char *type;
        int code;
    } cases[] = {
        {"circular", 1},        {"Rectangular", 2},     {"EGG SHAPE", 3},     {"Horseshore", 4},
        {"Horseshoe", 17},      {"Gothic", 5},          {"Catenary", 6},      {"Semielliptic", 7},
        {"Baslet-Handle", 8},   {"Basket-Handle", 17},  {"Semi-circular", 9}, {"Modified B-H", 10},
        {"R+tri bottom", 11},   {"R+round bottom", 12}, {"Trapezoid", 13},    {"Parabolic", 14},
        {"Power F", 15},        {"xhec2a.pip", 16},     {"XHEC2", 16},        {"XHEC", 17},
        {"xshap1.pip", 17},     {"XSHAP2.PIP", 18},     {"xshap3.pip", 17},   {"MANHOLE", 19},
        {"Lift station", 20},   {"Flow divider 1", 21}, {"XTANK9.PIP", 22},   {"xtank", 22},
        {"Flow divider-weir", 23}, {"Flow divider 2", 24}, {"Backwater", 25}, {"", 17},
        {"Circular ", 17},      // compared whole: a trailing blank is another text
    };
    for (const Case &c : cases)
        EXPECT_EQ(type_num(c.type), c.code) << "'" << c.type << "'";
    EXPECT_EQ(type_num(nullptr), 17);
}

TEST_F(ElementTypes, UserShapesAsTheyStand)
{
    // One shape in use: an empty second entry matches nothing, not even "".
    Shapes("xshapa.pip", "");
    EXPECT_EQ(type_num(""), 17);
    EXPECT_EQ(type_num("XSHAPA.PIP"), 17);
    EXPECT_EQ(shape_index("XSHAPA.pip"), 1);
    EXPECT_EQ(shape_index("xshapb.pip"), 0);
    // A shape file named like a fixed type still gives the fixed code first.
    Shapes("Manhole", "xshapb.pip");
    EXPECT_EQ(type_num("manhole"), 17);
    EXPECT_EQ(type_num("xshapb.pip"), 18);
    // Entries kept from an earlier scan still answer, beyond nshape too.
    nshape = 1;
    EXPECT_EQ(type_num("xshapb.pip"), 18);
    EXPECT_EQ(shape_index("xshapb.pip"), 0);
}

TEST_F(ElementTypes, NamesOfCodes)
{
    for (int code = -1; code <= 27; code++) {
        std::string name = type_name(code);
        bool fixed = (code >= 1 && code <= 15) || (code >= 19 && code <= 25 && code != 22);
        EXPECT_EQ(!name.empty(), fixed) << code;
        if (fixed) {
            EXPECT_EQ(type_num(name.c_str()), code) << name;
        }
    }
    EXPECT_STREQ(type_name(4), "Horseshore");
    EXPECT_STREQ(type_name(23), "Flow divider-weir");
}

}  // namespace
