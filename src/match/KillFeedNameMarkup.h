#pragma once

#include <string>
#include <string_view>

// How a name stands in a kill-feed entry: bold, in its side's colour. A name is shown exactly as the player wrote it,
// whatever characters it holds; a skull stands in for a killer nobody can be credited with.
namespace match {

struct KillFeedNameMarkup {
    // side 1 is "Team1"; any other side is drawn as team 2.
    static std::string name(std::string_view name, int side);
    static std::string skull(int side);

    // 1 for "Team1", 2 for "Team2", 0 for any other tag.
    static int sideOfTag(std::string_view tag);
};

} // namespace match
