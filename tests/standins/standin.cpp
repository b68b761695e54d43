// A stand-in for an outside program (the engine, the graph display, the
// sibling programs): it appends one line to "standins.log" in the current
// directory, "<name>|<command line>", and for the engine also what
// "qexec.TEM" held, "qexec.TEM|<first line>"; the graph display program
// keeps a copy of the graph command file it was started on, "plotview.tmp",
// as "plotview.seen" ("plotview.seen" is removed when there is none).  Then
// it ends; but while a test holds the event "fe.standin.hold" (created, not
// yet set) it first stays, with the file "<name>.holding" in the current
// directory, until the event is set: a program that starts it can be seen
// not to wait for it.
#include <windows.h>
#include <stdio.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR cmd, int)
{
    // The file that tells the test it holds stands before the record.
    HANDLE hold = OpenEventA(SYNCHRONIZE, FALSE, "fe.standin.hold");
    char holding[64];
    snprintf(holding, sizeof holding, "%s.holding", STANDIN_NAME);
    if (hold) {
        FILE *f = fopen(holding, "wb");
        if (f)
            fclose(f);
    }
    // The copy stands before the record that tells the test the program ran.
    if (strcmp(STANDIN_NAME, "plotview") == 0 && !CopyFileA("plotview.tmp", "plotview.seen", FALSE))
        DeleteFileA("plotview.seen");
    FILE *log = fopen("standins.log", "ab");
    if (!log)
        return 1;
    fprintf(log, "%s|%s\n", STANDIN_NAME, cmd ? cmd : "");
    if (strcmp(STANDIN_NAME, "qexec") == 0) {
        char line[1024] = "";
        FILE *tem = fopen("qexec.TEM", "rb");
        if (tem) {
            if (!fgets(line, sizeof line, tem))
                line[0] = 0;
            fclose(tem);
            line[strcspn(line, "\r\n")] = 0;
            fprintf(log, "qexec.TEM|%s\n", line);
        } else {
            fprintf(log, "qexec.TEM|<missing>\n");
        }
    }
    fclose(log);
    if (hold) {
        WaitForSingleObject(hold, 60000);
        CloseHandle(hold);
        DeleteFileA(holding);
    }
    return 0;
}
