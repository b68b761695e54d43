// The start-up benchmark under Wine: starts the programs again and again,
// each time right after the bare program, and prints the median times and
// their ratios to the bare program's.
//
//   startbench <rounds> <cases file>
//
// The cases file holds one case a line, fields separated by tabs; "#" starts
// a comment line.  The first case is the bare program, the baseline:
//
//   <label> <mode> <folder> <command line> [<output file>]
//
// mode "exit": the time from the start until the process has ended; it must
// end with exit code 0 and, when one is named, have written the output file
// (removed before each start).  Mode "screen": the time until the program
// waits for input (WaitForInputIdle: its first screen is up); the program is
// then closed, untimed.  Mode "open": once the program waits for input, the
// time from File Open (command 1100) until its dialog is up; the dialog is
// cancelled and the program closed.  The programs a case starts (the engine, the graph
// display stand-ins) are waited for, untimed, before the next start.
// A first round warms the caches and is not counted.  Exit code 0 when every
// run did what its case says.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string label, mode, folder, command, output;
    std::vector<double> ms, bare_ms;  // each run, and the bare run just before it
};

double Now()
{
    static LARGE_INTEGER freq;
    if (!freq.QuadPart)
        QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)freq.QuadPart;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<std::string> Split(const std::string &line)
{
    std::vector<std::string> f;
    size_t at = 0;
    for (;;) {
        size_t tab = line.find('\t', at);
        f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos)
            return f;
        at = tab + 1;
    }
}

bool ReadCases(const char *path, std::vector<Case> *cases)
{
    FILE *f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    char buf[4096];
    int lineno = 0;
    while (fgets(buf, sizeof buf, f)) {
        lineno++;
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields = Split(line);
        if (fields.size() < 4 || fields.size() > 5 || (fields[1] != "exit" && fields[1] != "screen" && fields[1] != "open")) {
            fprintf(stderr, "%s:%d: want <label> <exit|screen|open> <folder> <command> [<output>]\n", path, lineno);
            fclose(f);
            return false;
        }
        Case c;
        c.label = fields[0];
        c.mode = fields[1];
        c.folder = fields[2];
        c.command = fields[3];
        if (fields.size() == 5)
            c.output = fields[4];
        cases->push_back(c);
    }
    fclose(f);
    if (cases->size() < 2 || (*cases)[0].mode != "exit") {
        fprintf(stderr, "%s: the bare program (mode exit) and at least one case\n", path);
        return false;
    }
    return true;
}

// The visible top-level windows of a process: its main window (no owner)
// and a dialog of the class "#32770" that it owns.
struct WindowSearch {
    DWORD pid;
    HWND main, dialog;
};

BOOL CALLBACK FindWindows(HWND h, LPARAM lParam)
{
    WindowSearch *s = (WindowSearch *)lParam;
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid != s->pid || !IsWindowVisible(h))
        return TRUE;
    char cls[16] = "";
    GetClassNameA(h, cls, sizeof cls);
    if (!GetWindow(h, GW_OWNER) && !s->main)
        s->main = h;
    else if (GetWindow(h, GW_OWNER) && !strcmp(cls, "#32770"))
        s->dialog = h;
    return TRUE;
}

WindowSearch Windows(DWORD pid)
{
    WindowSearch s = {pid, 0, 0};
    EnumWindows(FindWindows, (LPARAM)&s);
    return s;
}

// Waits until every process of the job has ended (the programs the case
// started), at most a few seconds.
void Settle(HANDLE job)
{
    for (int i = 0; i < 500; i++) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info;
        if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, 0)) {
            Sleep(300);
            return;
        }
        if (info.ActiveProcesses == 0)
            return;
        Sleep(10);
    }
}

// One start of a case: its time in ms, or a negative number when it did not
// do what its case says (the reason printed).
double RunOnce(const Case &c)
{
    std::string out = c.output.empty() ? "" : c.folder + "\\" + c.output;
    if (!out.empty())
        DeleteFileA(out.c_str());
    HANDLE job = CreateJobObjectA(0, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::vector<char> cmd(c.command.begin(), c.command.end());
    cmd.push_back(0);
    double t0 = Now();
    if (!CreateProcessA(0, cmd.data(), 0, 0, FALSE, CREATE_SUSPENDED, 0, c.folder.c_str(), &si, &pi)) {
        fprintf(stderr, "%s: cannot start \"%s\" in %s (error %lu)\n", c.label.c_str(), c.command.c_str(),
                c.folder.c_str(), GetLastError());
        if (job)
            CloseHandle(job);
        return -1;
    }
    bool injob = job && AssignProcessToJobObject(job, pi.hProcess);
    ResumeThread(pi.hThread);
    double ms = -1;
    if (c.mode == "exit") {
        DWORD w = WaitForSingleObject(pi.hProcess, 60000);
        ms = Now() - t0;
        DWORD code = 1;
        GetExitCodeProcess(pi.hProcess, &code);
        if (w != WAIT_OBJECT_0) {
            fprintf(stderr, "%s: did not end within 60 s\n", c.label.c_str());
            TerminateProcess(pi.hProcess, 1);
            ms = -1;
        } else if (code != 0) {
            fprintf(stderr, "%s: exit code %lu\n", c.label.c_str(), code);
            ms = -1;
        } else if (!out.empty() && GetFileAttributesA(out.c_str()) == INVALID_FILE_ATTRIBUTES) {
            fprintf(stderr, "%s: %s was not written\n", c.label.c_str(), out.c_str());
            ms = -1;
        }
    } else {
        DWORD w = WaitForInputIdle(pi.hProcess, 60000);
        ms = Now() - t0;
        HWND main = Windows(pi.dwProcessId).main;
        if (w != 0 || WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0 || !main) {
            fprintf(stderr, "%s: never waited for input\n", c.label.c_str());
            ms = -1;
        } else if (c.mode == "open") {
            // File Open, timed until its dialog is up, then cancelled.
            double t1 = Now();
            PostMessageA(main, WM_COMMAND, 1100, 0);
            HWND dlg = 0;
            while (!(dlg = Windows(pi.dwProcessId).dialog) && Now() - t1 < 20000)
                Sleep(1);
            ms = Now() - t1;
            if (!dlg) {
                fprintf(stderr, "%s: no File Open dialog\n", c.label.c_str());
                ms = -1;
            } else {
                PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                for (int i = 0; i < 2000 && Windows(pi.dwProcessId).dialog; i++)
                    Sleep(1);
            }
        }
        PostMessageA(main, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi.hProcess, 20000) != WAIT_OBJECT_0) {
            fprintf(stderr, "%s: did not close within 20 s\n", c.label.c_str());
            TerminateProcess(pi.hProcess, 1);
            WaitForSingleObject(pi.hProcess, 5000);
            ms = -1;
        }
    }
    if (injob)
        Settle(job);
    else
        Sleep(300);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (job)
        CloseHandle(job);
    return ms;
}

}  // namespace

int main(int argc, char **argv)
{
    int rounds = argc == 3 ? atoi(argv[1]) : 0;
    if (argc != 3 || rounds < 1 || rounds > 10000) {
        fprintf(stderr, "usage: startbench <rounds> <cases file>\n");
        return 2;
    }
    std::vector<Case> cases;
    if (!ReadCases(argv[2], &cases))
        return 2;
    int failures = 0;
    for (int r = 0; r <= rounds; r++) {
        for (size_t i = 1; i < cases.size(); i++) {
            double bare = RunOnce(cases[0]);
            double ms = RunOnce(cases[i]);
            if (bare < 0 || ms < 0) {
                failures++;
                continue;
            }
            if (r > 0) {  // round 0 warms up
                cases[i].bare_ms.push_back(bare);
                cases[i].ms.push_back(ms);
            }
        }
    }
    // A second case whose label starts with "bare" is a second baseline:
    // every case's ratio to its median is shown too.
    size_t ref = 0;
    for (size_t i = 1; i < cases.size() && !ref; i++)
        if (cases[i].label.compare(0, 4, "bare") == 0)
            ref = i;
    double refms = ref ? Median(cases[ref].ms) : 0;
    printf("%-30s %9s %9s %7s", "case (medians)", "ms", "bare ms", "x bare");
    if (ref)
        printf("  x \"%s\"", cases[ref].label.c_str());
    printf("\n");
    for (size_t i = 1; i < cases.size(); i++) {
        double m = Median(cases[i].ms), b = Median(cases[i].bare_ms);
        if (cases[i].mode == "open") {  // a time of its own, not a start
            printf("%-30s %9.1f\n", cases[i].label.c_str(), m);
            continue;
        }
        printf("%-30s %9.1f %9.1f %7.2f", cases[i].label.c_str(), m, b, b > 0 ? m / b : 0.0);
        if (ref && i != ref)
            printf("  %7.2f", refms > 0 ? m / refms : 0.0);
        printf("\n");
    }
    if (failures)
        printf("%d runs failed\n", failures);
    fflush(stdout);
    return failures ? 1 : 0;
}
