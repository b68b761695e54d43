// The runoff model input deck: every card from the stored values and the
// meteorological data companions, written as the input's base name + ".RUN".
#ifndef WRTINPUT_H
#define WRTINPUT_H

#include <string>

// Results of WriteInputFile.
#define WRT_OK 0          // the deck was written completely
#define WRT_NOMET 1       // a met companion a card needs (.MT3, .MT4) cannot be opened
#define WRT_SHORTMET 2    // such a companion holds fewer values than the card needs
#define WRT_NODECK 3      // the deck file cannot be written
#define WRT_BADMET 4      // a met companion holds a count outside its range (.MT1)

// Writes the deck from the store (instance 1 of every screen).  Unless it
// returns WRT_OK nothing is written and an earlier deck of the same name
// stays as it was; `message`, when given, then says what went wrong.
int WriteInputFile(std::string *message = nullptr);

// The deck's name: the base name of inputfilename + ".RUN".
std::string RunoffDeckName();

#endif
