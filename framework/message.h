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

#endif
