// window-free: messages of the framework's file code.  On Windows a message
// box, or in the batch run two lines of "errlog.log", so that an unattended
// run never waits on a box; natively (tools) a line on stderr.  It lives in
// the core library because the readers that call it do.
#include "message.h"
#include "globals.h"

#include <stdio.h>

void FeMessage(HWND owner, const char *text, const char *caption, unsigned type)
{
#ifdef _WIN32
    if (!batchrun) {
        MessageBoxA(owner, text, caption, type);
        return;
    }
    FILE *f = fopen("errlog.log", "ab");
    if (!f)
        return;
    fprintf(f, "*** %s ***\r\n%s\r\n", inputfilename, text);
    fclose(f);
#else
    (void)owner;
    (void)caption;
    (void)type;
    fprintf(stderr, "%s\n", text);
#endif
}
