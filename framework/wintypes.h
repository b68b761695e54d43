// Window types for code that must also build without <windows.h>.
//
// The framework's window-free modules (store, files, checks, conversions)
// take window arguments only to pass them on; a window of 0 means that no
// screen is involved.  On Windows this is simply <windows.h>; the native
// build gets opaque stand-ins of the same names.
#ifndef WINTYPES_H
#define WINTYPES_H

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <stdint.h>
typedef struct HWND__ *HWND;
typedef struct HINSTANCE__ *HINSTANCE;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef unsigned int UINT;
typedef int BOOL;
typedef unsigned short WORD;
typedef unsigned long DWORD;
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#endif

#endif
