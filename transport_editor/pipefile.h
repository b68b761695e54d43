// The pipe files of the transport editor: user-prepared text files of deck
// card lines in the current directory, offered as the TYPE of an element by
// their file names:
//   xhec2*.pip   XHEC2 elements (type code 16), copied after the E1 cards
//   xshap*.pip   user-supplied shapes (type codes 17 and 18), copied after C1
//   xtank*.pip   XTANK elements (type code 22), copied after the F1 cards
//
// Window-free.  A pipe file is read as text the way the hydrograph program's
// files are (rdfloma.h: a carriage return before a line feed dropped, 0x1A
// ends the text) and its lines are taken in pieces of at most 80 characters,
// a longer line giving several pieces, as the deck copies them.  Every
// reader has a memory form for the fuzzer.
#ifndef PIPEFILE_H
#define PIPEFILE_H

#include <stddef.h>

#include <string>
#include <vector>

#include "rdfloma.h"

#define PIPE_PIECE 80  // characters of one piece of a line

// The kind of a pipe file by its file-name part: the prefix "xhec2", "xshap"
// or "xtank" and the ending ".pip", both compared ignoring case (a search for
// "xhec2*.pip" can also return names that end otherwise, such as ".pipe").
enum PipeKind { PIPE_NONE = 0, PIPE_XHEC2, PIPE_XSHAP, PIPE_XTANK };
PipeKind PipeKindOf(const char *fname);

// The file-name patterns of the kinds, in the order the TYPE list takes them.
extern const char *const kPipePatterns[3];  // "xhec2*.pip", "xshap*.pip", "xtank*.pip"

// One piece of a line: at most PIPE_PIECE characters; `end` when the line
// ends after it (the last piece of a line that has a line end in the file).
// An empty line is one empty piece; a line of 80 characters one piece.
struct PipePiece {
    std::string text;
    bool end = false;
};

std::vector<PipePiece> PipePieces(const FlomaText &text);
std::vector<PipePiece> PipeSplit(const char *data, size_t size);

// FLOMA_OK, FLOMA_CANNOT_OPEN (also an empty name) or FLOMA_TOO_LARGE (not
// read); `pieces` is empty unless the file was read.
int PipeReadFile(const char *path, std::vector<PipePiece> *pieces);

#endif
