// Resource ids of EDITA: the menu commands, the strings and the form screens'
// controls (a field's control id is 1000 x kind + field, its label's id the
// field number).
#ifndef EDITA_RES_H
#define EDITA_RES_H

// File, Edit, Tool and Help commands of the framework.
#define IDM_NEW 1050
#define IDM_OPEN 1100
#define IDM_SAVE 1200
#define IDM_SAVEAS 1250
#define IDM_DELETE 1300
#define IDM_EXIT 1350
#define IDM_CUT 1525
#define IDM_COPY 1550
#define IDM_PASTE 1600
#define IDM_IMPORTDELIM 1650
#define IDM_EXPORT 1700
#define IDM_INDEX 2050
#define IDM_NEXT 2100
#define IDM_BACK 2150
#define IDM_TOP 2200
#define IDM_RUN 2250
#define IDM_CALC 2300
#define IDM_HELP 2350
#define IDM_RESTOREVALUES 2360
#define IDM_SETUPVIEWER 2400
#define IDM_HELPHELP 5050
#define IDM_HELPEXT 5100
#define IDM_HELPKEYS 5150
#define IDM_HELPINDEX 5200

// The editor's own commands (ExtraMenu).
#define IDM_BAR_TABLES 3000
#define IDM_IMPORT_RUNOFF 3003
#define IDM_BAR_GRAPHICS 3010
#define IDM_BAR_CALIBRATION 3020
#define IDM_METDATA 4010
#define IDM_TABLES 4020
#define IDM_GRAPHICS 4030
#define IDM_CALIBRATION 4040

// Control ids by kind.
#define EDIT_ID(f) (1000 + (f))
#define DROP_ID(f) (3000 + (f))
#define CHECK_ID(f) (4000 + (f))
#define GROUP_ID(f) (5000 + (f))
#define RADIO_ID(f) (6000 + (f))
#define MULTI_ID(f) (7000 + (f))
#define UNITS_ID(f) (9000 + (f))

#endif
