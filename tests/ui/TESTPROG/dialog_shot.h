// A picture of a modal dialog's client area for a person to look at, taken
// from inside the dialog's own modal loop.
#ifndef DIALOG_SHOT_H
#define DIALOG_SHOT_H

#include "uitest.h"

// A picture of the dialog's client area.  (The picture of the whole window,
// from its window DC, overflows Wine's stack for this dialog.)
inline void DialogShot(HWND dlg, const char *name)
{
    // A modal dialog without WS_VISIBLE is shown when its loop first idles.
    if (!IsWindowVisible(dlg))
        ShowWindow(dlg, SW_SHOW);
    RedrawWindow(dlg, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ui::ClientShot(dlg, name);
}

#endif
