// A message of the framework's window-free code (a missing screen definition
// file, a deck that cannot be completed, ...).  The window code installs the
// sink that shows it (a message box, or in the batch run a record in
// "errlog.log"); without one, as in the native tools and tests, the text goes
// to stderr.  A unit test that wants to see the messages installs its own.
#ifndef MESSAGE_H
#define MESSAGE_H

#include "wintypes.h"

typedef int (*FeMessageSink)(HWND owner, const char *text, const char *caption, unsigned type);

void SetFeMessageSink(FeMessageSink sink);
void FeMessage(HWND owner, const char *text, const char *caption, unsigned type);

// A damaged outside file (one that ends inside a screen's values, or
// declares more than a screen holds): its message goes the way of every
// message (captioned "Error"), and it is counted, so that the batch run
// writes no output after one.
void FeDamagedFile(const char *text);
// A file the program cannot do without is missing: its message goes the
// way of every message, captioned "", and it is counted as a damaged one.
void FeMissingFile(HWND owner, const char *text);
// The damaged (and missing) files reported since the program started.
int FeDamagedFiles();

#endif
