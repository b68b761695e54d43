// Resource ids of PLOTA and CALBA, for the code and both resource scripts:
// the bar buttons, the control ids of the screens (1000 x kind + field, the
// label's id the field number) and the graph selection dialog.
#ifndef PLOTIDS_H
#define PLOTIDS_H

// File, Edit, Tool and Help commands of the framework.
#include "feids.h"

// The bar buttons of strings 40, 41 and 42 (ExtraMenu).
#define IDM_BAR_TABLES 3000
#define IDM_BAR_CALIBRATION 3010
#define IDM_BAR_GRAPHICS 3020

// Control ids by kind.
#include "controlids.h"

// The graph selection dialog "GRAPHSEL" (graphics build).
#define IDC_GRAPHSEL_LIST 101
#define GRAPHSEL_HELP_CONTEXT 19998

#endif
