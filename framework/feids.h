// The framework's command ids, one name and one value for the C code and
// for every program's resource script.
#ifndef FEIDS_H
#define FEIDS_H

// Command ids: the button bar, then the menus.
#define IDM_INDEXBUT 500
#define IDM_NEXTBUT 501
#define IDM_BACKBUT 502
#define IDM_TOPBUT 503
#define IDM_HELPBUT 504
#define IDM_CALCBUT 505
#define IDM_RUNBUT 506
#define IDM_NEW 1050
#define IDM_OPEN 1100
#define IDM_DESCOPEN 1190
#define IDM_SAVE 1200
#define IDM_SAVEAS 1250
#define IDM_DELETE 1300
#define IDM_EXIT 1350
#define IDM_CUT 1525
#define IDM_COPY 1550
#define IDM_PASTE 1600
#define IDM_IMPORT 1650
#define IDM_EXPORT 1700
#define IDM_INDEX 2050
#define IDM_NEXT 2100
#define IDM_BACK 2150
#define IDM_TOP 2200
#define IDM_RUN 2250
#define IDM_CALC 2300
#define IDM_HELP 2350
#define IDM_RESTORE 2360
#define IDM_SETUP 2400
#define IDM_HELPONHELP_POPUP 5000
#define IDM_HELPONHELP 5050
#define IDM_EXTHELP 5100
#define IDM_KEYSHELP 5150
#define IDM_HELPINDEX 5200

#endif
