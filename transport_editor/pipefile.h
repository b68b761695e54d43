// The pipe files of the transport editor: user-prepared text files of deck
// card lines in the current directory, offered as the TYPE of an element by
// their file names:
//   xhec2*.pip   XHEC2 elements (type code 16), copied after the E1 cards
//   xshap*.pip   user-supplied shapes (type codes 17 and 18), copied after C1
//   xtank*.pip   XTANK elements (type code 22), copied after the F1 cards
//
// Window-free.  The deck copies a pipe file the way it was always read: in
// pieces of at most 80 characters, a longer line giving several pieces, each
// written unchanged, so the copy is byte for byte the file.  The reader gives
// those pieces; the byte 0x1A ends the text.  Every reader has a memory form
// for the fuzzer.
#ifndef PIPEFILE_H
#define PIPEFILE_H

#include <stddef.h>

#include <string>
#include <vector>

#define PIPE_PIECE 80                    // characters of one piece of a line
#define PIPE_MAX_BYTES (4L * 1024 * 1024) // a larger file is not read

// The kind of a pipe file by its file-name part: the prefix "xhec2", "xshap"
// or "xtank" and the ending ".pip", both compared ignoring case (a search for
// "xhec2*.pip" can also return names that end otherwise, such as ".pipe").
enum PipeKind { PIPE_NONE = 0, PIPE_XHEC2, PIPE_XSHAP, PIPE_XTANK };
PipeKind PipeKindOf(const char *fname);

// The file-name patterns of the kinds, in the order the TYPE list takes them.
extern const char *const kPipePatterns[3];  // "xhec2*.pip", "xshap*.pip", "xtank*.pip"

// One piece of a line: at most PIPE_PIECE characters; `end` holds the line
// end that follows it in the file ("\r\n", "\n", or "" when the line goes on
// in the next piece or the file ends without a line end).
struct PipePiece {
    std::string text;
    std::string end;
    bool HasEnd() const { return !end.empty(); }
};

// The pieces of a text in memory.  Joining text + end of every piece gives
// the bytes up to the first 0x1A.
std::vector<PipePiece> PipeSplit(const char *data, size_t size);

// Results of PipeReadFile.
#define PIPE_OK 0
#define PIPE_CANNOT_OPEN 1      // also an empty name
#define PIPE_TOO_LARGE 2        // more than PIPE_MAX_BYTES: not read

int PipeReadFile(const char *path, std::vector<PipePiece> *pieces);

#endif
