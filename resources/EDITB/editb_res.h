// Resource ids of EDITB: the menu commands and the form screens' controls (a
// field's control id is 1000 x kind + field, its label's id the field number).
#ifndef EDITB_RES_H
#define EDITB_RES_H

// File, Edit, Tool and Help commands of the framework; the control ids.
#include "controlids.h"
#include "feids.h"

// The editor's own commands (ExtraMenu).
#define IDM_BAR_TABLES 3000
#define IDM_IMPORT_TRANSPORT 3003
#define IDM_BAR_GRAPHICS 3010
#define IDM_BAR_CALIBRATION 3020
#define IDM_TABLES 4020
#define IDM_GRAPHICS 4030
#define IDM_CALIBRATION 4040

#endif
