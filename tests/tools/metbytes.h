// Little-endian bytes of 32-bit integers and single-precision reals, as the
// met data companions hold them, and the companions the runoff decks of
// tests/data/edita were worked out with.  Header only: include it as
// "../tools/metbytes.h" from tests/unit.
#ifndef METBYTES_H
#define METBYTES_H

#include "lebytes.h"

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

inline std::string Ints(const std::vector<int32_t> &v)
{
    std::string b(v.size() * 4, '\0');
    for (size_t i = 0; i < v.size(); i++)
        LePutInt32((unsigned char *)&b[4 * i], v[i]);
    return b;
}

inline std::string Reals(const std::vector<float> &v)
{
    std::string b(v.size() * 4, '\0');
    for (size_t i = 0; i < v.size(); i++)
        LePutFloat32((unsigned char *)&b[4 * i], v[i]);
    return b;
}

// .MT4 of the decks: evaporation 0.1, 0.5, 0.75, ... 3.0 (steps of 0.25),
// then the snowmelt (C2) values 0.5, 1.0, ... 6.0.
inline std::vector<float> DeckMt4Values()
{
    std::vector<float> v;
    for (int m = 1; m <= 12; m++)
        v.push_back(m == 1 ? 0.1f : 0.25f * m);
    for (int m = 1; m <= 12; m++)
        v.push_back(0.5f * m);
    return v;
}

// The companions of a met file of the decks, by extension: two rain gages;
// an empty .MT2; .MT3 with three values after the first value 0.75; .MT4.
inline std::vector<std::pair<std::string, std::string>> DeckCompanions()
{
    return {{".MT1", Ints({0, 2, 0})},
            {".MT2", ""},
            {".MT3", Reals({3.0f, 0.75f, 1.25f, 2.5f, -0.125f})},
            {".MT4", Reals(DeckMt4Values())}};
}

#endif
