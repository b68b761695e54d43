// The test program's own command ids, for its menu script and the tests.
#ifndef TESTPROG_RES_H
#define TESTPROG_RES_H

#include "feids.h"

#define IDM_IMPORT_TEST 3003

#endif
