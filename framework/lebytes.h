// Little-endian 32-bit integers (two's complement) and IEEE 754 single-
// precision reals in byte buffers: the layout of the binary files the engine
// and the meteorological-data program write.
//
// Window-free; for readers and generators alike.  Inline: the interface
// file's step reader decodes every value where it lies.
#ifndef LEBYTES_H
#define LEBYTES_H

#include <stdint.h>
#include <string.h>

inline uint32_t LeWord(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

inline void LePutWord(unsigned char *p, uint32_t u)
{
    for (int i = 0; i < 4; i++)
        p[i] = (unsigned char)(u >> (8 * i));
}

inline int32_t LeInt32(const unsigned char *p)
{
    uint32_t u = LeWord(p);
    int32_t v;
    memcpy(&v, &u, sizeof v);
    return v;
}

inline float LeFloat32(const unsigned char *p)
{
    uint32_t u = LeWord(p);
    float v;
    memcpy(&v, &u, sizeof v);
    return v;
}

inline void LePutInt32(unsigned char *p, int32_t v)
{
    uint32_t u;
    memcpy(&u, &v, sizeof u);
    LePutWord(p, u);
}

inline void LePutFloat32(unsigned char *p, float v)
{
    uint32_t u;
    memcpy(&u, &v, sizeof u);
    LePutWord(p, u);
}

#endif
