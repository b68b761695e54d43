// The transport deck import of EDITB: a transport model input deck, written
// by EDITB or prepared by hand for the engine, read card by card into the
// transport screens (instance 1), the inverse of the deck writer
// (transportdeck.h).
//
// Window-free: it works on the value store alone.  The caller loads the
// defaults first (the import's hook does that) and runs the graying of all
// screens afterwards.  The deck must feed the transport block from a runoff
// interface file that exists: the pollutants of its F1 cards are the file's
// names by their positions.  A deck fed by the hydrograph program names no
// such file and is refused; cards of user-defined pipes (D1 to D9, E2 to
// E4, G1 to G5) are skipped and reported when the import ends.
#ifndef TRANSPORTIMPORT_H
#define TRANSPORTIMPORT_H

#include <string>
#include <vector>

#include "cardread.h"

// Results of Import_Editb besides 0 (imported), those of cardread.h and
// the card code of the card that failed.  IMPORT_ORDER (-1) also stands for
// a deck whose user-defined pipes were skipped ("Couldn't import
// user-defined pipe") when nothing else failed.
#define IMPORT_NOTRANSPORT (-3)  // no "$TRANSPORT" line: not a transport deck

// The transport deck's default-ratio lines: E1 (flag field 1; value fields
// 6, 7, 8, 9, 10 and 12), with no followers.
extern const std::vector<CardRatioRule> CardTransportRatios;

// How the import finds the interface file that the file assignment line of
// the interface unit names: true when the file exists (a name without a
// directory: in the current directory), after reading its pollutant names
// into the editor's table (pollut, npollut; editbrules.h).
typedef bool (*EditbInterfaceLookup)(const std::string &name);

// Reads the deck fname into the screens; 0, or a failure with its message in
// errmsg.  Values stored before a failure stay.  `unended`, when given, is
// set true when the import read the whole deck after "$TRANSPORT" without
// finding "$ENDPROGRAM" (the result is then 0, or the note of skipped
// user-defined pipes: the deck may have been cut short, IMPORT_NOEND_TEXT).
int Import_Editb(const char *fname, std::string &errmsg, EditbInterfaceLookup lookup = nullptr,
                 bool *unended = nullptr);
// The same for a deck already opened (from a file or from memory) by a
// reader made with CardTransportRatios.
int Import_Editb(CardReader &deck, std::string &errmsg, EditbInterfaceLookup lookup = nullptr,
                 bool *unended = nullptr);

#endif
