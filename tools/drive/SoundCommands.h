#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands that listen. "record FILE.wav" sends the game's sound to a loopback output from then on, and
// "record stop" writes what was heard as a 16-bit stereo WAV and prints its loudness; "expect recorded peak above
// DB" and "below DB" check the last recording's loudest sample, in dBFS. A script is silent otherwise.
void addSoundCommands(Driver& driver);

} // namespace drive
