// The pipe files of the transport editor: user-prepared text files of deck
// card lines in the current directory, offered as the TYPE of an element by
// their file names:
//   xhec2*.pip   XHEC2 elements (type code 16), copied after the E1 cards
//   xshap*.pip   user-supplied shapes (type codes 17 and 18), copied after C1;
//                two of them are merged into one set of shape cards
//   xtank*.pip   XTANK elements (type code 22), copied after the F1 cards
//
// Window-free.  A pipe file is read as text the way the hydrograph program's
// files are (rdfloma.h: a carriage return before a line feed dropped, 0x1A
// ends the text).  Its lines are taken whole, whatever their length: copied,
// a line comes out as it stands, and in the merge of two shapes a long line
// stays one line (taken in pieces, the other file's lines would be put
// between the pieces of one card).  A last line without a line end is a line
// like the others: the deck ends it, so that the next card begins a line of
// its own.  Every reader has a memory form for the fuzzer.
#ifndef PIPEFILE_H
#define PIPEFILE_H

#include <stddef.h>

#include <string>
#include <vector>

#include "rdfloma.h"

// The kind of a pipe file by its file-name part: the prefix "xhec2", "xshap"
// or "xtank" and the ending ".pip", both compared ignoring case (a search for
// "xhec2*.pip" can also return names that end otherwise, such as ".pipe").
enum PipeKind { PIPE_NONE = 0, PIPE_XHEC2, PIPE_XSHAP, PIPE_XTANK };
PipeKind PipeKindOf(const char *fname);

// The file-name patterns of the kinds, in the order the TYPE list takes them.
extern const char *const kPipePatterns[3];  // "xhec2*.pip", "xshap*.pip", "xtank*.pip"

// The lines of a pipe file's text, without their line ends, a last line
// without a line end included.
std::vector<std::string> PipeLines(const FlomaText &text);

// FLOMA_OK, FLOMA_CANNOT_OPEN (also an empty name) or FLOMA_TOO_LARGE (not
// read); `lines` is empty unless the file was read.
int PipeReadFile(const char *path, std::vector<std::string> *lines);

// The lines of two user-supplied shapes merged into the cards of both:
//   1. seven times, the next line of the first file without its trailing
//      blanks, followed directly by the next line of the second file from
//      its third character on (its card key dropped);
//   2. the first file's following lines whose second character is "8", up
//      to its first line that is no such line; then the same of the second
//      file;
//   3. the line that ended the first file's run and the rest of the first
//      file; then the same of the second file.
// Every line of both files is written once.  False (and `merged` empty)
// when a file holds fewer than seven lines: its shape is not whole.
#define PIPE_SHAPE_HEAD 7
bool PipeMergeShapes(const std::vector<std::string> &first, const std::vector<std::string> &second,
                     std::vector<std::string> *merged);

#endif
