#pragma once

#include <string>
#include <vector>

// The bots' names: 736 short nicknames, 700 of them distinct, so that a few come up more often than the rest.
namespace match {

class NicknamesDataBase {
public:
    static const std::vector<std::string>& nicknamesList();
};

} // namespace match
