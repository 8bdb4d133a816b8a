#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands of the screen and the player's hands: tap, down, move, up, key, type, texts, expect text, expect no
// text, until text, monkey. Touches go through the game's input, so hit testing decides what they reach.
void addUiCommands(Driver& driver);

// Prints every text on the screen, one a line.
void printVisibleTexts(Driver& driver);

} // namespace drive
