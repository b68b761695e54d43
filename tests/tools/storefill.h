// Filling the value store by hand, for the tools that write a program's
// defaults file and sample inputs with the framework's own saved input
// writer.  Header only.
#ifndef STOREFILL_H
#define STOREFILL_H

#include "storage.h"

#include <stdio.h>

#include <initializer_list>

// Field c of form screen s.
inline void Put(int s, int c, const char *v)
{
    char buf[256];
    snprintf(buf, sizeof buf, "%s", v);
    SetField(s, c, 1, buf);
}

// Field by field from field 1.
inline void Form(int s, std::initializer_list<const char *> values)
{
    int c = 1;
    for (const char *v : values)
        Put(s, c++, v);
}

// One grid row, column by column from column 1; the rest of the row's
// columns exist, empty.  The grid's row count rises to the row.
inline void Row(int s, int row, std::initializer_list<const char *> values)
{
    int c = 1;
    for (const char *v : values) {
        char buf[256];
        snprintf(buf, sizeof buf, "%s", v);
        SetArrayField(s, c++, 1, row, buf);
    }
    for (; c <= SI[s].ncontrols; c++) {
        char empty[1] = "";
        SetArrayField(s, c, 1, row, empty);
    }
    if (SI[s].nrows < row)
        SI[s].nrows = (short)row;
}

#endif
