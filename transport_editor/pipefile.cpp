// window-free: the pipe files of the transport editor (xhec2, xshap and
// xtank files): their kinds by name and their lines in pieces of 80.
#include "pipefile.h"

#include "deck.h"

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

void AddLine(const std::string &line, bool end, std::vector<PipePiece> *pieces)
{
    size_t at = 0;
    do {
        PipePiece p;
        p.text = line.substr(at, PIPE_PIECE);
        at += p.text.size();
        p.end = end && at >= line.size();
        pieces->push_back(p);
    } while (at < line.size());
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

std::vector<PipePiece> PipePieces(const FlomaText &text)
{
    std::vector<PipePiece> pieces;
    for (const std::string &line : text.lines)
        AddLine(line, true, &pieces);
    if (text.hasLast)
        AddLine(text.last, false, &pieces);
    return pieces;
}

std::vector<PipePiece> PipeSplit(const char *data, size_t size)
{
    return PipePieces(FlomaSplit(data, size));
}

int PipeReadFile(const char *path, std::vector<PipePiece> *pieces)
{
    FlomaText text;
    int rc = FlomaReadText(path, &text);
    *pieces = rc == FLOMA_OK ? PipePieces(text) : std::vector<PipePiece>();
    return rc;
}
