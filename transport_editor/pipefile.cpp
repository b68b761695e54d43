// window-free: the pipe files of the transport editor (xhec2, xshap and
// xtank files): their kinds by name and their lines in pieces of 80.
#include "pipefile.h"

#include "deck.h"

#include <stdio.h>
#include <string.h>

const char *const kPipePatterns[3] = {"xhec2*.pip", "xshap*.pip", "xtank*.pip"};

namespace {

bool EndsWithNoCase(const std::string &s, const char *tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && DeckSameText(s.substr(s.size() - n).c_str(), tail);
}

bool BeginsWithNoCase(const std::string &s, const char *head)
{
    size_t n = strlen(head);
    return s.size() >= n && DeckSameText(s.substr(0, n).c_str(), head);
}

}  // namespace

PipeKind PipeKindOf(const char *fname)
{
    std::string name = fname ? fname : "";
    size_t cut = name.find_last_of("\\/:");
    if (cut != std::string::npos)
        name = name.substr(cut + 1);
    if (!EndsWithNoCase(name, ".pip"))
        return PIPE_NONE;
    if (BeginsWithNoCase(name, "xhec2"))
        return PIPE_XHEC2;
    if (BeginsWithNoCase(name, "xshap"))
        return PIPE_XSHAP;
    if (BeginsWithNoCase(name, "xtank"))
        return PIPE_XTANK;
    return PIPE_NONE;
}

std::vector<PipePiece> PipeSplit(const char *data, size_t size)
{
    std::vector<PipePiece> pieces;
    PipePiece cur;
    for (size_t i = 0; i < size && data[i] != '\x1a'; i++) {
        char c = data[i];
        bool crlf = c == '\r' && i + 1 < size && data[i + 1] == '\n';
        if (c == '\n' || crlf) {
            cur.end = crlf ? "\r\n" : "\n";
            i += crlf ? 1 : 0;
            pieces.push_back(cur);
            cur = PipePiece();
            continue;
        }
        if (cur.text.size() == PIPE_PIECE) {
            pieces.push_back(cur);
            cur = PipePiece();
        }
        cur.text += c;
    }
    if (!cur.text.empty())
        pieces.push_back(cur);
    return pieces;
}

int PipeReadFile(const char *path, std::vector<PipePiece> *pieces)
{
    pieces->clear();
    if (!path || !*path)
        return PIPE_CANNOT_OPEN;
    FILE *f = fopen(path, "rb");
    if (!f)
        return PIPE_CANNOT_OPEN;
    std::string bytes;
    char buf[8192];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, f)) > 0) {
        if ((long)(bytes.size() + got) > PIPE_MAX_BYTES) {
            fclose(f);
            return PIPE_TOO_LARGE;
        }
        bytes.append(buf, got);
    }
    fclose(f);
    *pieces = PipeSplit(bytes.data(), bytes.size());
    return PIPE_OK;
}
