// The common file dialogs, from a library loaded when first needed: linked
// into the program it would be loaded, with the libraries it needs, at every
// start, the batch run's included, which never shows a dialog.
#include "filedialog.h"

typedef BOOL(WINAPI *FileDialogProc)(OPENFILENAMEA *);

static HMODULE CommonDialogs()
{
    static HMODULE lib;
    if (!lib)
        lib = LoadLibraryA("comdlg32.dll");
    return lib;
}

static BOOL FileDialog(const char *name, OPENFILENAMEA *ofn)
{
    HMODULE lib = CommonDialogs();
    FileDialogProc f = lib ? (FileDialogProc)(void (*)())GetProcAddress(lib, name) : 0;
    return f ? f(ofn) : FALSE;
}

BOOL FeGetOpenFileName(OPENFILENAMEA *ofn) { return FileDialog("GetOpenFileNameA", ofn); }
BOOL FeGetSaveFileName(OPENFILENAMEA *ofn) { return FileDialog("GetSaveFileNameA", ofn); }

void FePreloadFileDialogs() { CommonDialogs(); }
