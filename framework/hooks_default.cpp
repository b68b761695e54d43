// The plain defaults of the hooks that do something.
#include "hooks_default.h"

#include "validate.h"
#include "validators.h"

// Passes the checking hooks straight on to the validators and converts text as a plain decimal
// number; these defaults keep no state, and the description default accepts a null buffer and
// otherwise empties it.
int DefaultCheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    return RangeCheckScreen(hWnd, s, yesno, control, row);
}

int DefaultCheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    return RangeCheckField(hWnd, s, control, inst, value);
}

double DefaultConvert(HWND, int, int, int, char *value)
{
    return DecimalValue(value);
}

int DefaultCheckChar(HWND hWnd, int s, int control, char *value)
{
    return CharValidate(hWnd, s, control, value);
}

void DefaultReadDesc(int, char *, char *desc)
{
    if (desc)
        desc[0] = 0;
}
