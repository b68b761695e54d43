// window-free: the screen table SI and the value store built on it.
//
// Blocks are std::vector<char> buffers owned by one table; a MEMHANDLE is the
// table index plus 1, so 0 never names a block.  Every access goes through a
// handle check, and every copy is bounded by the block's size: a bad handle,
// a screen outside 0..33, a field outside 0..58 or a row outside 1..maxrows
// reads "" and stores nothing.
#include "storage.h"

#include <stdio.h>

#include <memory>
#include <string.h>
#include <vector>

namespace {

// A single block may not exceed this; larger requests fail like an
// exhausted global heap would (the handle is 0).
const unsigned long long kMaxBlock = 64ull * 1024 * 1024;

struct Block {
    std::vector<char> data;  // at least 1 byte, so data() is never null
    unsigned size;           // the size asked for
    bool node;               // holds a strlist
};

std::vector<std::unique_ptr<Block>> blocks;  // blocks[h - 1]
std::vector<unsigned> freeslots;
// Screens that may hold value chains: FreeDataStorage looks at no other.
bool hasvalues[MAXSCREENS];

Block *GetBlock(MEMHANDLE h)
{
    if (h == 0 || h > blocks.size())
        return 0;
    return blocks[h - 1].get();
}

MEMHANDLE NewBlock(unsigned long long size, bool node)
{
    if (size > kMaxBlock)
        return 0;
    std::unique_ptr<Block> b(new Block);
    b->data.assign(size ? (size_t)size : 1, 0);
    b->size = (unsigned)size;
    b->node = node;
    if (!freeslots.empty()) {
        unsigned i = freeslots.back();
        freeslots.pop_back();
        blocks[i] = std::move(b);
        return i + 1;
    }
    blocks.push_back(std::move(b));
    return (MEMHANDLE)blocks.size();
}

bool ValidScreen(int s) { return s >= 0 && s < MAXSCREENS; }
bool ValidField(int s, int c) { return ValidScreen(s) && c >= 0 && c < MAXCONTROLS; }

// The value length of a field as the store uses it: 0..255.
int FieldLen(int s, int c)
{
    int len = SI[s].CI[c].length;
    if (len < 0)
        return 0;
    if (len > MAXVALUE)
        return MAXVALUE;
    return len;
}

// Copies the text at offset off of block h, at most max characters (and never
// past the block), into out; false when the block or offset is bad.
bool CopyOut(MEMHANDLE h, unsigned long long off, int max, char *out)
{
    out[0] = 0;
    Block *b = GetBlock(h);
    if (!b || max < 0 || off >= b->size)
        return false;
    unsigned long long room = b->size - off;
    int n = 0;
    const char *p = b->data.data() + off;
    while (n < max && (unsigned long long)n < room && p[n])
        n++;
    memcpy(out, p, (size_t)n);
    out[n] = 0;
    return true;
}

// Copies text into block h at offset off, into a slot of slot bytes (the
// text is cut to slot - 1 characters); false when it does not fit the block.
bool CopyIn(MEMHANDLE h, unsigned long long off, unsigned long long slot, const char *text)
{
    Block *b = GetBlock(h);
    if (!b || slot == 0 || off >= b->size)
        return false;
    if (slot > b->size - off)
        slot = b->size - off;
    size_t n = strlen(text);
    if (n > slot - 1)
        n = (size_t)(slot - 1);
    char *p = b->data.data() + off;
    memcpy(p, text, n);
    p[n] = 0;
    return true;
}

// Node k (from 1; k <= 1 is the first) of the chain at head, or 0.
MEMHANDLE WalkChain(MEMHANDLE head, int k)
{
    MEMHANDLE h = head;
    for (int i = 1; h && i < k; i++) {
        strlist *n = MemNode(h);
        if (!n)
            return 0;
        h = n->next;
    }
    return MemNode(h) ? h : 0;
}

// Node inst of field (s, c), appending nodes as needed (each appended node
// sets totalinst to its instance number).  array: new nodes hold row arrays.
MEMHANDLE NodeForStore(int s, int c, int inst, bool array)
{
    ControlInfo &ci = SI[s].CI[c];
    int len = FieldLen(s, c);
    auto newnode = [&]() -> MEMHANDLE {
        MEMHANDLE n = MemAllocNode();
        if (!n)
            return 0;
        MEMHANDLE data = array ? CreateCharArray(SI[s].maxrows < 0 ? 0 : SI[s].maxrows, len)
                               : MemAlloc((unsigned)len + 1);
        MemNode(n)->field = data;
        return n;
    };
    if (inst < 1)
        inst = 1;
    if (!MemNode(ci.list)) {
        ci.list = newnode();
        if (!ci.list)
            return 0;
        SI[s].totalinst = 1;
        hasvalues[s] = true;
    }
    MEMHANDLE h = ci.list;
    for (int k = 1; k < inst; k++) {
        strlist *n = MemNode(h);
        if (!MemNode(n->next)) {
            MEMHANDLE nn = newnode();
            if (!nn)
                return 0;
            MemNode(h)->next = nn;
            SI[s].totalinst = (short)(k + 1);
        }
        h = MemNode(h)->next;
    }
    return h;
}

}  // namespace

// ---------------------------------------------------------------- blocks

MEMHANDLE MemAlloc(unsigned size) { return NewBlock(size, false); }

char *MemLock(MEMHANDLE h)
{
    Block *b = GetBlock(h);
    return b ? b->data.data() : 0;
}

unsigned MemSize(MEMHANDLE h)
{
    Block *b = GetBlock(h);
    return b ? b->size : 0;
}

void MemFree(MEMHANDLE h)
{
    if (!GetBlock(h))
        return;
    blocks[h - 1].reset();
    freeslots.push_back(h - 1);
}

MEMHANDLE MemAllocText(const char *text)
{
    if (!text)
        text = "";
    size_t n = strlen(text);
    MEMHANDLE h = NewBlock((unsigned long long)n + 1, false);
    if (h)
        memcpy(MemLock(h), text, n + 1);
    return h;
}

const char *MemText(MEMHANDLE h)
{
    Block *b = GetBlock(h);
    if (!b || b->node || b->size == 0)
        return "";
    b->data[b->size - 1] = 0;  // a text block always ends within itself
    return b->data.data();
}

strlist *MemNode(MEMHANDLE h)
{
    Block *b = GetBlock(h);
    if (!b || !b->node)
        return 0;
    return reinterpret_cast<strlist *>(b->data.data());
}

MEMHANDLE MemAllocNode()
{
    MEMHANDLE h = NewBlock(sizeof(strlist), true);
    if (h) {
        strlist *n = reinterpret_cast<strlist *>(MemLock(h));
        n->field = 0;
        n->next = 0;
    }
    return h;
}

// ------------------------------------------------------- character arrays

MEMHANDLE CreateCharArray(int nrows, int bufsize)
{
    if (nrows < 0 || bufsize < 0)
        return 0;
    return NewBlock((unsigned long long)nrows * ((unsigned long long)bufsize + 1), false);
}

void GetCharArray(MEMHANDLE hbuf, int index, int bufsize, char *rettext)
{
    rettext[0] = 0;
    if (index < 1 || bufsize < 0)
        return;
    unsigned long long slot = (unsigned long long)bufsize + 1;
    CopyOut(hbuf, (unsigned long long)(index - 1) * slot, bufsize, rettext);
}

void SetCharArray(MEMHANDLE hbuf, int index, int bufsize, char *rettext)
{
    if (bufsize < 0 || !rettext)
        return;
    if (strlen(rettext) > (size_t)bufsize)
        rettext[bufsize] = 0;
    if (index < 1)
        return;
    unsigned long long slot = (unsigned long long)bufsize + 1;
    CopyIn(hbuf, (unsigned long long)(index - 1) * slot, slot, rettext);
}

void FreeCharArray(MEMHANDLE hbuf)
{
    if (hbuf)
        MemFree(hbuf);
}

// ----------------------------------------------------------------- values

int GetField(int scrnum, int cntlnum, int inst, char *rfield)
{
    rfield[0] = 0;
    if (!ValidField(scrnum, cntlnum))
        return 1;
    MEMHANDLE n = WalkChain(SI[scrnum].CI[cntlnum].list, inst);
    if (!n)
        return 1;
    return CopyOut(MemNode(n)->field, 0, MAXVALUE, rfield) ? 0 : 1;
}

int GetArrayField(int scrn, int cntln, int inst, int nrow, char *rfield)
{
    rfield[0] = 0;
    if (!ValidField(scrn, cntln) || nrow < 1 || nrow > SI[scrn].maxrows)
        return 1;
    MEMHANDLE n = WalkChain(SI[scrn].CI[cntln].list, inst);
    if (!n)
        return 1;
    int len = FieldLen(scrn, cntln);
    unsigned long long slot = (unsigned long long)len + 1;
    return CopyOut(MemNode(n)->field, (unsigned long long)(nrow - 1) * slot, len, rfield) ? 0 : 1;
}

int SetField(int scrnum, int cntlnum, int inst, char *sfield)
{
    if (!sfield || !ValidField(scrnum, cntlnum))
        return 0;
    MEMHANDLE n = NodeForStore(scrnum, cntlnum, inst, false);
    int len = FieldLen(scrnum, cntlnum);
    if (strlen(sfield) > (size_t)len)
        sfield[len] = 0;
    if (!n)
        return 0;
    MEMHANDLE data = MemNode(n)->field;
    if (!changed) {
        char old[MAXVALUE + 1];
        CopyOut(data, 0, MAXVALUE, old);
        if (strcmp(old, sfield) != 0)
            changed = 1;
    }
    CopyIn(data, 0, (unsigned long long)len + 1, sfield);
    return 0;
}

int SetArrayField(int scrn, int cntln, int inst, int nrow, char *sfield)
{
    if (!sfield || !ValidField(scrn, cntln))
        return 0;
    int len = FieldLen(scrn, cntln);
    MEMHANDLE n = 0;
    if (nrow >= 1 && nrow <= SI[scrn].maxrows)
        n = NodeForStore(scrn, cntln, inst, true);
    if (!n) {
        // Nothing is stored, but the caller's text is cut all the same.
        if (strlen(sfield) > (size_t)len)
            sfield[len] = 0;
        return 0;
    }
    MEMHANDLE data = MemNode(n)->field;
    if (!changed) {
        char old[MAXVALUE + 1];
        GetCharArray(data, nrow, len, old);
        if (strcmp(old, sfield) != 0)  // the uncut value
            changed = 1;
    }
    SetCharArray(data, nrow, len, sfield);
    return 0;
}

int IsField(int scrnum, int cntlnum)
{
    if (!ValidField(scrnum, cntlnum))
        return 0;
    return SI[scrnum].CI[cntlnum].list != 0 ? 1 : 0;
}

int CountInst(int scrnum)
{
    if (!ValidScreen(scrnum))
        return 0;
    return SI[scrnum].totalinst;
}

int Getnrows(int scrn, int cntln, int inst)
{
    if (!ValidField(scrn, cntln))
        return 0;
    MEMHANDLE n = WalkChain(SI[scrn].CI[cntln].list, inst);
    if (!n)
        return 0;
    int rows = 0;
    char buf[MAXVALUE + 1];
    for (int r = 1; r <= SI[scrn].maxrows; r++) {
        GetArrayField(scrn, cntln, inst, r, buf);
        if (isallblanks(buf))
            break;
        rows = r;
    }
    return rows;
}

int isallblanks(const char *str)
{
    for (; *str; str++)
        if (*str != ' ')
            return 0;
    return 1;
}

// ------------------------------------------------- reads for the programs

bool IsTableScreen(int s) { return s >= 1 && s < MAXSCREENS; }
bool IsTableField(int s, int c) { return IsTableScreen(s) && c >= 1 && c < MAXCONTROLS; }
bool IsScreenField(int s, int c) { return IsTableField(s, c) && c <= SI[s].ncontrols; }

namespace {

// A value in a buffer the store may cut in.
struct Value {
    char s[MAXVALUE + 1];
    Value() { s[0] = 0; }
    explicit Value(const std::string &v) { snprintf(s, sizeof s, "%s", v.c_str()); }
};

}  // namespace

std::string FieldText(int s, int c, int inst)
{
    Value v;
    if (IsTableField(s, c))
        GetField(s, c, inst, v.s);
    return v.s;
}

std::string CellText(int s, int c, int inst, int row)
{
    Value v;
    if (IsTableField(s, c))
        GetArrayField(s, c, inst, row, v.s);
    return v.s;
}

void PutField(int s, int c, int inst, const std::string &text)
{
    Value v(text);
    if (IsTableField(s, c))
        SetField(s, c, inst, v.s);
}

void PutCell(int s, int c, int inst, int row, const std::string &text)
{
    Value v(text);
    if (IsTableField(s, c))
        SetArrayField(s, c, inst, row, v.s);
}

int MaxRows(int s) { return IsTableScreen(s) && SI[s].maxrows > 0 ? SI[s].maxrows : 0; }

int RowsWithin(int s, long n)
{
    long most = MaxRows(s);
    return (int)(n < 0 ? 0 : n > most ? most : n);
}

int RowsHeld(int s) { return IsTableScreen(s) ? RowsWithin(s, SI[s].nrows) : 0; }

int SetRowCount(int s, long n)
{
    if (!IsTableScreen(s))
        return 0;
    SI[s].nrows = (short)RowsWithin(s, n);
    return SI[s].nrows;
}

void ClearChoices(int s, int c)
{
    if (IsTableField(s, c))
        Freelist(&SI[s].CI[c].combolist);
}

void AddChoice(int s, int c, const std::string &text)
{
    if (IsTableField(s, c))
        addtolist(&SI[s].CI[c].combolist, text.c_str(), SI[s].CI[c].length);
}

void SetChoices(int s, int c, std::initializer_list<const char *> texts)
{
    ClearChoices(s, c);
    for (const char *t : texts)
        AddChoice(s, c, t);
}

// ---------------------------------------------------- resetting and freeing

void ClearStorage()
{
    for (int s = 0; s < MAXSCREENS; s++) {
        ScreenInfo &si = SI[s];
        si.ncontrols = 0;
        si.maxcontrols = 0;
        si.totalinst = 1;
        si.curinst = 1;
        si.jumpcnt = 1;
        si.display = 1;
        si.insrowok = 0;
        si.arithok = 1;
        for (int c = 0; c < MAXCONTROLS; c++) {
            si.CI[c].list = 0;
            si.CI[c].combolist = 0;
            si.CI[c].grayed = 0;
        }
    }
}

void FreeDataStorage()
{
    // Every field's chain goes, also above ncontrols: a value stored there
    // must not outlive New or Open.
    for (int s = 0; s < MAXSCREENS; s++) {
        if (!hasvalues[s])
            continue;
        for (int c = 0; c < MAXCONTROLS; c++)
            Freelist(&SI[s].CI[c].list);
        hasvalues[s] = false;
    }
}

void FreeAllStorage()
{
    for (int s = 0; s < MAXSCREENS; s++) {
        for (int c = 0; c < MAXCONTROLS; c++) {
            ControlInfo &ci = SI[s].CI[c];
            Freelist(&ci.list);
            MemFree(ci.label);
            ci.label = 0;
            Freelist(&ci.combolist);
        }
        MemFree(SI[s].screentitle);
        SI[s].screentitle = 0;
        hasvalues[s] = false;
    }
}

void ResetAllStorage()
{
    blocks.clear();
    freeslots.clear();
    memset(hasvalues, 0, sizeof hasvalues);
    memset(SI, 0, sizeof SI);
    memset(&ad, 0, sizeof ad);
    changed = 0;
    numofscreens = 0;
}

void Freelistrecursive(MEMHANDLE currhand)
{
    // The chain's nodes, freed from its end backwards (iteratively, so a
    // long chain needs no deep stack).
    std::vector<MEMHANDLE> nodes;
    for (MEMHANDLE h = currhand; MemNode(h) && nodes.size() <= blocks.size(); h = MemNode(h)->next)
        nodes.push_back(h);
    for (size_t i = nodes.size(); i-- > 0;) {
        strlist *n = MemNode(nodes[i]);
        if (!n)
            continue;  // named twice in a damaged chain
        MemFree(n->field);
        MemFree(nodes[i]);
    }
}

void Freelist(MEMHANDLE *currhand)
{
    if (!currhand || *currhand == 0)
        return;
    Freelistrecursive(*currhand);
    *currhand = 0;
}

// ----------------------------------------------------------- choice lists

int addtolist(MEMHANDLE *lphlist, const char *str, int length)
{
    if (!lphlist || !str)
        return 0;
    // The block holds length + 1 bytes, or more when the text is longer
    // (choices are never cut); no text is longer than a value can be.
    size_t textlen = strlen(str);
    if (textlen > MAXVALUE)
        textlen = MAXVALUE;
    size_t size = length < 0 ? 0 : (size_t)length;
    if (size < textlen)
        size = textlen;
    MEMHANDLE node = MemAllocNode();
    if (!node)
        return 0;
    MEMHANDLE data = MemAlloc((unsigned)size + 1);
    if (data) {
        memcpy(MemLock(data), str, textlen);
        MemLock(data)[textlen] = 0;
    }
    MemNode(node)->field = data;
    if (!MemNode(*lphlist)) {
        *lphlist = node;
        return 0;
    }
    MEMHANDLE h = *lphlist;
    while (MemNode(MemNode(h)->next))
        h = MemNode(h)->next;
    MemNode(h)->next = node;
    return 0;
}

int delfromlist(MEMHANDLE *lphlist, const char *str)
{
    if (!lphlist || !str)
        return 0;
    MEMHANDLE prev = 0;
    for (MEMHANDLE h = *lphlist; MemNode(h); prev = h, h = MemNode(h)->next) {
        strlist *n = MemNode(h);
        if (strcmp(MemText(n->field), str) != 0)
            continue;
        if (prev)
            MemNode(prev)->next = n->next;
        else
            *lphlist = n->next;
        MemFree(n->field);
        MemFree(h);
        return 1;
    }
    return 0;
}

int getfromlist(MEMHANDLE clist, int index, char *rfield)
{
    rfield[0] = 0;
    if (index < 0)
        return 1;
    MEMHANDLE n = WalkChain(clist, index + 1);
    if (!n)
        return 1;
    return CopyOut(MemNode(n)->field, 0, MAXVALUE, rfield) ? 0 : 1;
}

int findinlist(MEMHANDLE hlist, const char *str)
{
    if (!str)
        return -1;
    int i = 0;
    for (MEMHANDLE h = hlist; MemNode(h); h = MemNode(h)->next, i++)
        if (strcmp(MemText(MemNode(h)->field), str) == 0)
            return i;
    return -1;
}

// --------------------------------------------------------- grid gray flags

namespace {
short *GrayFlag(int s, int col, int row)
{
    if (!ValidField(s, col) || row < 0)
        return 0;
    MEMHANDLE h = SI[s].CI[col].rowsgrayed;
    Block *b = GetBlock(h);
    if (!b || b->node || (unsigned long long)(row + 1) * sizeof(short) > b->size)
        return 0;
    return reinterpret_cast<short *>(b->data.data()) + row;
}
}  // namespace

int GrayCell(int s, int col, int row)
{
    short *f = GrayFlag(s, col, row);
    if (!f)
        return 1;
    *f = 1;
    return 0;
}

int UnGrayCell(int s, int col, int row)
{
    short *f = GrayFlag(s, col, row);
    if (!f)
        return 1;
    *f = 0;
    return 0;
}

int IsCellGrayed(int s, int col, int row)
{
    short *f = GrayFlag(s, col, row);
    return f && *f ? 1 : 0;
}
