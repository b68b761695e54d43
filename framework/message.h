// A message of the framework's window-free code (a missing screen definition
// file, ...).  On Windows it is a message box owned by `owner`, or, during the
// batch run, two lines appended to "errlog.log": "*** <input file> ***" and
// the text.  Natively it writes the text to stderr; a unit test that wants
// to see the messages defines its own FeMessage.
#ifndef MESSAGE_H
#define MESSAGE_H

#include "wintypes.h"

void FeMessage(HWND owner, const char *text, const char *caption, unsigned type);

#endif
