// A stand-in for an outside program (the engine, the graph display, the
// sibling programs): it appends one line to "standins.log" in the current
// directory, "<name>|<command line>", and for the engine also what
// "qexec.TEM" held, "qexec.TEM|<first line>".  Then it ends.
#include <windows.h>
#include <stdio.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR cmd, int)
{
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
    return 0;
}
