// window-free: messages of the framework's file code, passed to the sink that
// the window code installs.
#include "message.h"

#include "globals.h"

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

static int damaged;

void FeDamagedFile(const char *text)
{
    damaged++;
    FeMessage(hWndMain, text, "Error", 0x30 /* MB_ICONEXCLAMATION */);
}

void FeMissingFile(HWND owner, const char *text)
{
    damaged++;
    FeMessage(owner, text, "", 0 /* MB_OK */);
}

int FeDamagedFiles() { return damaged; }
