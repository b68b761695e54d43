// The grid's exchange texts: the clipboard text (TAB between the cells of a
// row, LF after each row) and the tab- or comma-delimited text file (one row
// a line, CR LF after each).  Only the texts are built and taken apart here;
// the cells are read and stored through the caller's functions, so the same
// code serves the clipboard, the files and the tests.
#ifndef DELIM_H
#define DELIM_H

#include <stddef.h>

#include <functional>
#include <string>
#include <vector>

// One field of a range: its number and its fieldtype (0 text: quoted in
// the comma type).
struct XField {
    int field;
    int fieldtype;
};

typedef std::function<std::string(int field, int row)> CellReader;
typedef std::function<void(int field, int row, const std::string &text)> CellWriter;

// A range of the open grid, all counted from 1.
struct XRange {
    int fromfield, tofield, fromrow, torow;
};

// Bounds of a range: an end bound of -1 is the last field (ncontrols) or the
// last row (nrows); an end smaller than its start is swapped with it.  With
// keepopen, -1 stays -1 through the swap (Paste and Import resolve it
// later with resolverange).  The bounds are then held to 1..ncontrols and
// 1..nrows (a start beyond the end of an empty grid leaves from > to).
XRange rangebounds(int fromf, int tof, int fromr, int tor, int ncontrols, int nrows, bool keepopen = false);
XRange resolverange(XRange r, int ncontrols, int nrows);

// Delimiter types, as the file dialog's filter index gives them.
enum { DELIM_TAB = 1, DELIM_COMMA = 2 };

// The clipboard text of a range, without the terminating NUL: each cell of a
// row followed by a TAB, the last one by a LF; rows in order.
std::string clipformat(const std::vector<XField> &fields, int fromrow, int torow, const CellReader &get);

// Pastes clipboard text: `size` bytes at `data`, ending earlier at a NUL.
// Each line (up to a LF; a CR before the LF is dropped; a last line without
// a LF counts when it holds anything) fills one row from `fromrow` up to
// `lastrow`; its cells, separated by TABs, go into `fields` in order, the
// last field taking the rest up to its next TAB; extra cells are dropped.
// The number of rows written.
int clipparse(const char *data, size_t size, const std::vector<XField> &fields, int fromrow, int lastrow,
              const CellWriter &put);

// One cell as the comma type writes it: a text field (fieldtype 0), or any
// cell whose text holds a comma or a double quote, between double quotes
// with every double quote doubled; any other cell as it is.
std::string commacell(const std::string &text, int fieldtype);

// The delimited file of a range: each row a line ending in CR LF, the cells
// separated by TAB or comma.
std::string delimformat(int type, const std::vector<XField> &fields, int fromrow, int torow, const CellReader &get);

// Longest line taken as one row; a longer line is read in pieces, each
// piece a row of its own.
enum { DELIM_MAXLINE = 32767 };

// Splits file content into lines: each up to its LF, a CR before the LF
// dropped, a last line without a line end kept; pieces of at most
// DELIM_MAXLINE characters.
std::vector<std::string> delimlines(const std::string &content);

// The cells of one line into `fields`, for `row`: TAB type as the clipboard;
// comma type with quoted fields ("..." with "" for a quote; a comma right
// after the closing quote is skipped) and plain fields up to the next comma.
void delimline(int type, const std::string &line, const std::vector<XField> &fields, int row, const CellWriter &put);

// Imports file content: each line fills one row from `fromrow` up to
// `lastrow`.  The number of rows written.
int delimparse(int type, const std::string &content, const std::vector<XField> &fields, int fromrow, int lastrow,
               const CellWriter &put);

// The filter of the import and export dialogs: `text` (string 37 of the
// program, "" when it has none; then "Tab delimited|*.*|Comma delimited|*.*|")
// with each '|' turned into a NUL, ending in two NULs.
std::string iefilter(const char *text);

#endif
