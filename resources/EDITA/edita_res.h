// Resource ids of EDITA: the editor's own commands.  The framework's
// commands and the form screens' control ids are in feids.h.
#ifndef EDITA_RES_H
#define EDITA_RES_H

#include "feids.h"

// The editor's own commands (ExtraMenu).
#define IDM_BAR_TABLES IDM_BARBUTTON(0)
#define IDM_IMPORT_RUNOFF 3003
#define IDM_BAR_GRAPHICS IDM_BARBUTTON(1)
#define IDM_BAR_CALIBRATION IDM_BARBUTTON(2)
#define IDM_METDATA 4010
#define IDM_TABLES 4020
#define IDM_GRAPHICS 4030
#define IDM_CALIBRATION 4040

#endif
