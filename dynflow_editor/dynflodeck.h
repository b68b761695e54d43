// The DYNFLO model input deck: every card from the stored values and, when
// the inlet hydrographs come from the hydrograph program, its ".HP4" card
// lines; written as the input's base name + ".run".
#ifndef DYNFLODECK_H
#define DYNFLODECK_H

#include <string>

// Results of WriteDynfloDeck.
#define DYN_OK 0        // the deck was written completely
#define DYN_NOFLOMA 1   // the hydrograph program's ".HP4" file cannot be read
#define DYN_NODECK 2    // the deck file cannot be written

// The text of the missing ".HP4" box.
#define DYN_FLOMA_MESSAGE "Error reading FLOMA file."

// Builds the deck from the store (conduit passes 1 to (2,1), junction
// passes 1 to (2,2)); DYN_OK or DYN_NOFLOMA, and then `bytes` is empty.
// The lists' row counts are set to their leading non-empty rows.
int BuildDynfloDeck(std::string *bytes);

// Builds and writes the deck.  Unless it returns DYN_OK nothing is written
// and an earlier deck of the same name stays as it was; `message`, when
// given, then says what went wrong.
int WriteDynfloDeck(std::string *message = nullptr);

// The deck's name: the base name of inputfilename + ".run".
std::string DynfloDeckName();

#endif
