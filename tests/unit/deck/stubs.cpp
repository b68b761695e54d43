// What the window-free code of this group reaches outside itself: the
// framework's message (a missing screen definition file).
#include "message.h"

#include <stdio.h>

static int Print(HWND, const char *text, const char *caption, unsigned)
{
    fprintf(stderr, "message %s: %s\n", caption ? caption : "", text ? text : "");
    return 1;
}
static const bool printing = (SetFeMessageSink(Print), true);
