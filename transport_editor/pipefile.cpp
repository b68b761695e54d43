// window-free: the pipe files of the transport editor (xhec2, xshap and
// xtank files): their kinds by name, their lines and the merge of two shapes.
#include "pipefile.h"

#include "deck.h"

#include <string.h>

// Classifies pipe files by name, loads their lines and combines two shape files into one set of
// cards. PipeReadFile leaves reading and splitting to FlomaReadText and passes the result through
// PipeLines, giving the kind of line list that PipeMergeShapes takes.
const char *const kPipePatterns[3] = {"xhec2*.pip", "xshap*.pip", "xtank*.pip"};

namespace {

bool EndsWithNoCase(const std::string &s, const char *tail)
{
    size_t n = strlen(tail);
    // The length is tested first: for a shorter name the unsigned difference would wrap and substr
    // would throw.
    return s.size() >= n && DeckSameText(s.substr(s.size() - n).c_str(), tail);
}

bool BeginsWithNoCase(const std::string &s, const char *head)
{
    size_t n = strlen(head);
    return s.size() >= n && DeckSameText(s.substr(0, n).c_str(), head);
}

bool EightLine(const std::string &line) { return line.size() >= 2 && line[1] == '8'; }

}  // namespace

PipeKind PipeKindOf(const char *fname)
{
    std::string name = fname ? fname : "";
    // The colon covers a drive without a backslash: "C:xtank1.pip" is judged as "xtank1.pip".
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

std::vector<std::string> PipeLines(const FlomaText &text)
{
    std::vector<std::string> lines = text.lines;
    if (text.hasLast)
        lines.push_back(text.last);
    return lines;
}

int PipeReadFile(const char *path, std::vector<std::string> *lines)
{
    FlomaText text;
    int rc = FlomaReadText(path, &text);
    *lines = rc == FLOMA_OK ? PipeLines(text) : std::vector<std::string>();
    return rc;
}

bool PipeMergeShapes(const std::vector<std::string> &first, const std::vector<std::string> &second,
                     std::vector<std::string> *merged)
{
    // The output is emptied before the inputs are read, so it must not be the same vector as
    // either of them.
    merged->clear();
    if (first.size() < PIPE_SHAPE_HEAD || second.size() < PIPE_SHAPE_HEAD)
        return false;
    for (size_t i = 0; i < PIPE_SHAPE_HEAD; i++) {
        std::string line = first[i];
        size_t end = line.find_last_not_of(' ');
        line.erase(end == std::string::npos ? 0 : end + 1);
        // With "C1 5  " and "C1 7" the merged line is "C1 5 7". A second line of two characters or
        // fewer adds nothing.
        line += second[i].size() > 2 ? second[i].substr(2) : std::string();
        merged->push_back(line);
    }
    // The runs of "8" lines, first file's then second file's, and where each
    // run ended.
    size_t ends[2];
    const std::vector<std::string> *files[2] = {&first, &second};
    for (int f = 0; f < 2; f++) {
        size_t i = PIPE_SHAPE_HEAD;
        while (i < files[f]->size() && EightLine((*files[f])[i]))
            merged->push_back((*files[f])[i++]);
        // With nine lines before the run breaks, this is 9, the index of the tenth line, where the
        // last loop resumes.
        ends[f] = i;
    }
    for (int f = 0; f < 2; f++)
        for (size_t i = ends[f]; i < files[f]->size(); i++)
            merged->push_back((*files[f])[i]);
    return true;
}
