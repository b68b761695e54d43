// Field checks and the one way of reporting a failed check.
#ifndef VALIDATE_H
#define VALIDATE_H

#include "wintypes.h"
#include "validators.h"

// Checks screen s: CheckField for every field (and grid row) not grayed, of
// the open screen's current instance or of every instance.  0 passed
// (failedcheck 0); 1 a failure was reported (failedcheck 2 with control and
// row naming it, or 0 when the user accepted it).
int RangeCheckScreen(HWND hWnd, int s, int yesno, int *control, int *row);

// The default field check: 0, or the message id (the field type for a bad
// character whose message exists, else 100 x s + control).
int RangeCheckField(HWND hWnd, int s, int control, int inst, char *value);

// 0 when every character suits the field's type; else 1, after asking the
// field's dialog to focus the field and selecting the bad character.
int CharValidate(HWND hWnd, int screen, int control, char *value);

// Reports message rangeid for field *control, row *row of instance inst of
// screen s, and sets failedcheck.
void HandleError(HWND hWnd, int s, int rangeid, int yesno, int inst, int *control, int *row);

// Shows (or in the batch run logs) string rid: 2 correct, 0 accepted, 1 no
// such string.
int DisplayResError(HWND hWnd, int rid, int yesno);

// The box itself: yesno > 0 Yes/No question, < 0 "Warning", 0 "Error";
// 1 for Yes or OK, else 0.  The batch run logs the text and gives 1.
int DisplayError(HWND hWnd, const char *msg, int yesno);

// Appends "*** <name> ***" and the text to "errlog.log" in the current
// directory, each line ended by CR LF.  The one writer of the log.  The name
// is the program's (programname) until the batch run has named its input,
// then the input file's (inputfilename).
void ErrLog(const char *text);
void ErrLogUnderInput(int on);
// Messages logged since the program started (also those the log could not
// take).
int ErrLogCount();

// A message box of the framework; in the batch run the text goes to the
// error log instead and the box's first answer (IDOK, IDYES) is given.
int FrameworkBox(HWND owner, const char *text, const char *caption, UINT type);

// The repeated group that screen s belongs to: its first and last screen.
// false when s belongs to none.
bool FindScreenGroup(int s, int *first, int *last);

#endif
