// Resource ids of EDITD, the dynamic-flow input editor: a field's control
// id is 1000 x kind + field, its label's id the field number.
#ifndef EDITD_RES_H
#define EDITD_RES_H

// File, Edit, Tool, Utilities and Help commands of the framework.
#include "feids.h"

// Control ids by kind.
#define FLD_EDIT(f) (1000 + (f))
#define FLD_DROP(f) (3000 + (f))
#define FLD_CHECK(f) (4000 + (f))
#define FLD_GROUP(f) (5000 + (f))
#define FLD_RADIO(f) (6000 + (f))
#define FLD_PICK(f) (7000 + (f))

#endif
