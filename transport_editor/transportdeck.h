// The transport model input deck: every card from the stored values, the
// user-supplied pipe files and, when the inflow comes from the hydrograph
// program, its ".HP1" and ".HP3" files; written as the input's base name +
// ".run".
#ifndef TRANSPORTDECK_H
#define TRANSPORTDECK_H

#include <string>

// Results of BuildTransportDeck and WriteTransportDeck.
#define TRN_OK 0          // the deck was written completely
#define TRN_NOFLOMA 1     // hydrograph-program mode: ".HP1" or ".HP3" cannot be read
#define TRN_POLLUTANT 2   // interface mode: a pollutant the inflow file does not list
#define TRN_NOPIPE 3      // a pipe file cannot be read, or a user shape is not whole
#define TRN_NODECK 4      // the deck file cannot be written

// The texts of the first two failures, shown in a box without a caption.
#define TRN_FLOMA_MESSAGE "Error reading FLOMA file."
#define TRN_POLLUTANT_MESSAGE "Invalid Pollutant found or error reading FLOMA file."

// Builds the deck from the store (instance 1 of every screen), the pollutant
// table `pollut` that the inflow rule last filled and the files the deck
// takes in, all of the current directory.  TRN_OK with the deck's bytes, or
// a failure with `bytes` empty and `message` saying what went wrong.  It
// rebuilds the user-shape table (shape, nshape), which type_num then keeps.
int BuildTransportDeck(std::string *bytes, std::string *message);

// Builds and writes the deck.  Unless it returns TRN_OK nothing is written
// and an earlier deck of the same name stays as it was; `message`, when
// given, then says what went wrong.
int WriteTransportDeck(std::string *message = nullptr);

// The deck's name: the base name of inputfilename + ".run".
std::string TransportDeckName();

#endif
