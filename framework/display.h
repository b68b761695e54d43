// Opening screens and moving one field's value between the store and its
// dialog control.  A window of 0 means no screen: the operations then use
// the value store and the field flags alone.
#ifndef DISPLAY_H
#define DISPLAY_H

#include "feids.h"  // IDM_RESTORE
#include "wintypes.h"
#include "feids.h"
#include "storage.h"

// Control kinds (the thousands digit of a field's control id).
enum {
    KIND_EDIT = 1,
    KIND_OWNERLIST = 2,
    KIND_DROPLIST = 3,
    KIND_CHECKBOX = 4,
    KIND_GROUPBOX = 5,
    KIND_RADIO = 6,
    KIND_MULTILIST = 7,
    KIND_HINT = 8,
    KIND_UNITS = 9
};

// Opens screen `screen` (a form dialog or a grid window) as a child of the
// main window (of hWnd while there is none) and stores its window in
// hDlgSCREEN.  Nothing for a screen number out of range.  The caller closes
// the previous screen first.
void DisplayScreen(HWND hWnd, int screen);

// Shows `value` in the control of field `control` by its kind; nothing for
// window 0.  Never stores.
void DisplayValue(HWND hWndDlg, int screen, int control, int inst, char *value);

// The current value of field `control`: from its control, or the stored
// value of instance `inst` for window 0.  `value` holds 256 bytes.
void GetControlValue(HWND hWndDlg, int screen, int control, int inst, char *value);

int GetControlID(int screen, int control);  // 1000 x kind + control
int GetRangeID(int screen, int control);    // 100 x screen + control

// Set or clear the field's gray flag and, with a window, disable or enable
// its control and its label.
void GrayField(HWND hWnd, int screen, int control);
void UnGrayField(HWND hWnd, int screen, int control);

// The application's graying of every displayed screen from the stored values.
void Gray_Display_All();
// A screen that comes back into the sequence (its display 1 again) after a
// graying pass skipped it gets a pass of its own (with the values of its
// current instance) before anything relies on its flags: here, for every
// such screen but the open one.  DisplayScreen and the checks of Run and
// the batch run call it, once the screen before is closed and its values
// stored.
void GrayReturnedScreens();
// Marks screen s as skipped by a graying pass (a pass of a repeated group
// that found it hidden).
void GrayPending(int s);

void DisplayFirstScreenMsg(HWND hWnd);
void DisplayLastScreenMsg(HWND hWnd);

// A drop-down or units list of an opening form screen that could not show
// its stored text exactly keeps that text as its value until the user or
// the application selects something else (the form screen calls these).
void KeepListValue(HWND hWndDlg, int control, const char *value);
void ForgetListValue(HWND hWndDlg, int control);
void ForgetListValues(HWND hWndDlg);

#endif
