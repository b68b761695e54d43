// Resource ids of EDITD, the dynamic-flow input editor: it has no commands
// of its own; the framework's commands and the form screens' control ids
// are in feids.h.
#ifndef EDITD_RES_H
#define EDITD_RES_H

#include "feids.h"

#endif
