// The control ids of the form screens' templates, by control kind: a field's
// control id is 1000 x kind + field number (its label's id is the field
// number).  Shared by every program's resource ids.
#ifndef CONTROLIDS_H
#define CONTROLIDS_H

#define EDIT_ID(f) (1000 + (f))
#define DROP_ID(f) (3000 + (f))
#define CHECK_ID(f) (4000 + (f))
#define GROUP_ID(f) (5000 + (f))
#define RADIO_ID(f) (6000 + (f))
#define MULTI_ID(f) (7000 + (f))
#define UNITS_ID(f) (9000 + (f))

#endif
