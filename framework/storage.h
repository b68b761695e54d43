// The screen table SI and the value store built on it.
//
// Every value is a NUL-terminated text addressed by (screen, field, instance)
// or (screen, field, instance, row); screens, fields, instances and rows
// count from 1.  Blocks are owned by the store and named by handles; 0 means
// no block.
#ifndef STORAGE_H
#define STORAGE_H

#include <initializer_list>
#include <string>

#include "wintypes.h"

#define MAXSCREENS 34   // entries of SI; screen numbers 1..33
#define MAXCONTROLS 59  // entries of CI; field numbers 1..58
#define MAXVALUE 255    // longest value: the saved input file's line limit

typedef unsigned int MEMHANDLE;  // a store block; 0 = none

struct strlist {
    MEMHANDLE field;  // the node's data block
    MEMHANDLE next;   // the next node, 0 at the end
};

struct ControlInfo {
    short controltype;
    short fieldtype;
    short length;
    short grayed;
    double min;
    double max;
    MEMHANDLE list;
    MEMHANDLE label;
    MEMHANDLE combolist;
    MEMHANDLE rowsgrayed;
};

struct ScreenInfo {
    short ncontrols;
    short totalinst;
    short nrows;
    short maxrows;
    short curinst;
    short screentype;
    short jump;
    short jumpcnt;
    short jumpmax;
    short display;
    unsigned char insrowok;
    unsigned char arithok;
    MEMHANDLE screentitle;
    MEMHANDLE ofstring;
    ControlInfo CI[MAXCONTROLS];
    // The field count of the screen definition file, never changed
    // afterwards (a saved input file replaces ncontrols, never this): the
    // most fields a saved input file may give the screen.
    short maxcontrols;
};

struct arrdefaults {
    short xstart, ystart, xgap, ygap, ygridoff, xgridoff;
};

extern ScreenInfo SI[MAXSCREENS];
extern arrdefaults ad;
extern int changed;
extern int numofscreens;

// Blocks.  Texts of labels, titles and choices are read through these.
MEMHANDLE MemAlloc(unsigned size);             // zero-filled; 0 when none
char *MemLock(MEMHANDLE h);                    // 0 for a bad handle
unsigned MemSize(MEMHANDLE h);                 // 0 for a bad handle
void MemFree(MEMHANDLE h);
MEMHANDLE MemAllocText(const char *text);      // a block of strlen + 1 holding text
const char *MemText(MEMHANDLE h);              // "" for 0 or a bad handle
strlist *MemNode(MEMHANDLE h);                 // a chain node; 0 for a bad handle
MEMHANDLE MemAllocNode();                      // a new node {0, 0}

// Character arrays (row arrays).
MEMHANDLE CreateCharArray(int nrows, int bufsize);
void GetCharArray(MEMHANDLE hbuf, int index, int bufsize, char *rettext);
void SetCharArray(MEMHANDLE hbuf, int index, int bufsize, char *rettext);
void FreeCharArray(MEMHANDLE hbuf);

// Values.  Bounded: a screen outside 0..33, a field outside 0..58 or a row
// outside 1..maxrows reads "" (result 1) and stores nothing (a row store
// still cuts the caller's text to the field's length).  A value is at
// most min(length, 255) characters; the stores cut a longer one in the
// caller's buffer.  Reads copy at most 255 characters and a NUL.
int GetField(int scrnum, int cntlnum, int inst, char *rfield);
int GetArrayField(int scrn, int cntln, int inst, int nrow, char *rfield);
int SetField(int scrnum, int cntlnum, int inst, char *sfield);
int SetArrayField(int scrn, int cntln, int inst, int nrow, char *sfield);
int IsField(int scrnum, int cntlnum);
int CountInst(int scrnum);
int Getnrows(int scrn, int cntln, int inst);
int isallblanks(const char *str);

// The bounds the programs' code keeps to: a screen of the table (1 to 33),
// a field of one (1 to 58), and a field the screen has now (at most its
// ncontrols, which a saved input file may have lowered).
bool IsTableScreen(int s);
bool IsTableField(int s, int c);
bool IsScreenField(int s, int c);

// The store as the rules, deck writers, importers and tests read and write
// it, texts of at most 255 characters: outside the table's fields a read
// gives "" and a write stores nothing.
std::string FieldText(int s, int c, int inst = 1);
std::string CellText(int s, int c, int inst, int row);
void PutField(int s, int c, int inst, const std::string &v);
void PutCell(int s, int c, int inst, int row, const std::string &v);
// Rows: MaxRows the rows screen s can hold (0 outside the table or for a
// negative maxrows); RowsHeld its row count within 0 to MaxRows; RowsWithin
// a count n held there; SetRowCount makes the row count RowsWithin(s, n)
// (nothing outside the table) and gives it.
int MaxRows(int s);
int RowsHeld(int s);
int RowsWithin(int s, long n);
int SetRowCount(int s, long n);

// Resetting and freeing.
void ClearStorage();
void FreeDataStorage();
void FreeAllStorage();
void Freelist(MEMHANDLE *currhand);
void Freelistrecursive(MEMHANDLE currhand);

// Choice lists.  addtolist's block is length + 1 bytes, or more for a longer
// text (choices are not cut, up to 255 characters).
int addtolist(MEMHANDLE *lphlist, const char *str, int length);
int delfromlist(MEMHANDLE *lphlist, const char *str);
int getfromlist(MEMHANDLE clist, int index, char *rfield);
int findinlist(MEMHANDLE hlist, const char *str);
// The choice list of field (s, c) of the table emptied, one text appended
// (its block as addtolist gives it for the field's length), or made the
// texts in order; nothing outside the table's fields.
void ClearChoices(int s, int c);
void AddChoice(int s, int c, const std::string &text);
void SetChoices(int s, int c, std::initializer_list<const char *> texts);

// Grid gray flags.
int GrayCell(int s, int col, int row);
int UnGrayCell(int s, int col, int row);
int IsCellGrayed(int s, int col, int row);

// Choice lists into list controls (Windows only: storagewin.cpp).
// loadcombolist: LB_ADDSTRING per node, CB_ADDSTRING when the control says
// it is no list box; loadlistboxlist: one item per node whose item data is
// the node's text handle (the owner-drawn list paints MemText of it).
void loadcombolist(MEMHANDLE hlist, HWND hcontrol);
void loadlistboxlist(MEMHANDLE hlist, HWND hcontrol);

// Frees every block and zeroes the table: the state at program start.
// For tests and tools that load definitions more than once.
void ResetAllStorage();

#endif
