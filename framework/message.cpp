// window-free: messages of the framework's file code, passed to the sink that
// the window code installs.
#include "message.h"

#include <stdio.h>

static FeMessageSink sink;

void SetFeMessageSink(FeMessageSink s) { sink = s; }

void FeMessage(HWND owner, const char *text, const char *caption, unsigned type)
{
    if (sink) {
        sink(owner, text ? text : "", caption, type);
        return;
    }
    fprintf(stderr, "%s\n", text ? text : "");
}
