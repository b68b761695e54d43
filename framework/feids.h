// The ids of every program's resources, one name and one value for the C
// code and for the resource scripts: the framework's commands, the control
// ids of the form screens, and the controls of the framework's own dialogs.
// A program's own commands are in its <prog>_res.h, which includes this.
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

// The bar button of string 40 + n of the program's table (n 0 to 3); what
// it starts is the program's own (ExtraMenu).
#define IDM_BARBUTTON(n) (3000 + 10 * (n))

// A form screen field's control id by its kind: 1000 x kind + field number
// (its label's id is the field number).
#define EDIT_ID(f) (1000 + (f))
#define DROP_ID(f) (3000 + (f))
#define CHECK_ID(f) (4000 + (f))
#define GROUP_ID(f) (5000 + (f))
#define RADIO_ID(f) (6000 + (f))
#define MULTI_ID(f) (7000 + (f))
#define UNITS_ID(f) (9000 + (f))

// The open dialog's description of the file under the cursor.
#define IDC_FILEDESC 1039

// Row arithmetic, "ARITH".
#define IDC_ARITHFROM 103
#define IDC_ARITHTO 104
#define IDC_ARITHADD 108
#define IDC_ARITHSUBTRACT 109
#define IDC_ARITHMULTIPLY 110
#define IDC_ARITHDIVIDE 111
#define IDC_ARITHCOLUMN 112
#define IDC_ARITHVALUE 113
// Row insertion and deletion, "INSDEL".
#define IDC_INSERTROW 201
#define IDC_DELETEROW 202
#define IDC_ROWTEXT 205

#endif
