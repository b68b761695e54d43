// window-free: string utilities (1-based positions, the callers' buffers).
#include "strutil.h"

#include <string.h>

// Trims, searches, copies and pads NUL-terminated text in the caller's buffers, and takes file
// names apart into new strings. The path functions build on each other: CommandModule isolates the
// first word, FileBaseName drops its folder, and PathWithoutExtension makes the cut at the dot.
// Found positions start at 1, which leaves 0 to mean not found.
char *ltrim(char *s)
{
    size_t i = 0;
    while (s[i] == ' ')
        i++;
    // The two ranges overlap, so memmove is needed; the + 1 carries the NUL along.
    if (i)
        memmove(s, s + i, strlen(s + i) + 1);
    return s;
}

char *rtrim(char *s)
{
    size_t n = strlen(s);
    while (n > 0 && s[n - 1] == ' ')
        n--;
    s[n] = 0;
    return s;
}

int xindex(const char *str1, const char *str2)
{
    size_t n1 = strlen(str1), n2 = strlen(str2);
    // An empty str1 gives 0 even for an empty str2; in any other text an empty str2 is found at
    // position 1.
    if (n2 > n1 || n1 == 0)
        return 0;
    const char *p = strstr(str1, str2);
    return p ? (int)(p - str1) + 1 : 0;
}

char *stccpy(char *dest, const char *srce, int n)
{
    if (n < 0)
        n = 0;
    int i = 0;
    for (; i < n && srce[i]; i++)
        dest[i] = srce[i];
    for (; i < n; i++)
        dest[i] = 0;
    dest[n] = 0;
    return dest;
}

int xlen(const char *q)
{
    size_t n = strlen(q);
    while (n > 0 && (q[n - 1] == ' ' || q[n - 1] == '\r' || q[n - 1] == '\n'))
        n--;
    return (int)n;
}

char *substr(char *dest, const char *srce, int start, int len)
{
    dest[0] = 0;
    if (len <= 0)
        return dest;
    size_t n = strlen(srce);
    if (start < 1)
        start = 1;
    // Keeps p inside the text: for "ABC", start 3 copies "C" and start 4 leaves dest empty.
    if ((size_t)start > n) {
        return dest;
    }
    const char *p = srce + start - 1;
    int i = 0;
    for (; i < len && p[i]; i++)
        dest[i] = p[i];
    dest[i] = 0;
    return dest;
}

char *pad(char *s, int n)
{
    // The buffer must hold the larger of n and the present length, plus the NUL.
    size_t len = strlen(s);
    while ((int)len < n)
        s[len++] = ' ';
    s[len] = 0;
    return s;
}

std::string PathWithoutExtension(const char *path)
{
    std::string name = path ? path : "";
    size_t start = name.find_last_of("\\/:");
    start = start == std::string::npos ? 0 : start + 1;
    size_t dot = name.find('.', start);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FileBaseName(const char *path)
{
    std::string name = PathWithoutExtension(path);
    size_t slash = name.find_last_of("\\/:");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string CommandModule(const char *cmdline)
{
    std::string c = cmdline ? cmdline : "";
    size_t b = c.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::string();
    size_t e = c.find(' ', b);
    return FileBaseName(c.substr(b, e == std::string::npos ? std::string::npos : e - b).c_str());
}
