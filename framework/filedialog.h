// The Open and Save As dialogs of the system's common-dialog library, which
// is loaded the first time one of them is wanted, not at every start.
#ifndef FILEDIALOG_H
#define FILEDIALOG_H

#include <windows.h>
#include <commdlg.h>

// GetOpenFileNameA and GetSaveFileNameA; FALSE, as after Cancel, when the
// library cannot be loaded.
BOOL FeGetOpenFileName(OPENFILENAMEA *ofn);
BOOL FeGetSaveFileName(OPENFILENAMEA *ofn);

// Loads the library ahead of the first dialog (the programs do it once
// their first screen is up).
void FePreloadFileDialogs();

#endif
