#pragma once

#include "drive/Driver.h"

namespace drive {

// The command that shows the localization table the game filled:
//   table   prints the count of keys, then one line per language slot with the count of keys it translates, then the
//           keys in byte order ("\n" written for a line feed), each followed by the slots that lack it, if any.
// It fails when a slot lacks any key, so a script can demand a complete table.
void addTableCommands(Driver& driver);

} // namespace drive
