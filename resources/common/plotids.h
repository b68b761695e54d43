// Resource ids of PLOTA and CALBA, for the code and both resource scripts:
// the bar buttons and the graph selection dialog.  The framework's commands
// and the screens' control ids are in feids.h.
#ifndef PLOTIDS_H
#define PLOTIDS_H

#include "feids.h"

// The bar buttons of strings 40, 41 and 42 (ExtraMenu).
#define IDM_BAR_TABLES IDM_BARBUTTON(0)
#define IDM_BAR_CALIBRATION IDM_BARBUTTON(1)
#define IDM_BAR_GRAPHICS IDM_BARBUTTON(2)

// The graph selection dialog "GRAPHSEL" (graphics build).
#define IDC_GRAPHSEL_LIST 101
#define GRAPHSEL_HELP_CONTEXT 19998

#endif
