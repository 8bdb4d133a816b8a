/*
 * Builds the rich-text markup for names and skulls in the kill feed.
 */
#include "match/KillFeedNameMarkup.h"

#include "platform/text/Markup.h"

#include <fmt/format.h>

namespace match {
namespace {

// Any side but 1 is red, including the 0 that sideOfTag gives for an unknown tag.
std::string_view colourOf(int side) { return side == 1 ? "#00aeff" : "red"; }

} // namespace

std::string KillFeedNameMarkup::name(std::string_view name, int side) {
    return fmt::format("<b><color={}>{}</color></b>", colourOf(side), text::literal(name));
}

std::string KillFeedNameMarkup::skull(int side) { return fmt::format("<b><color={}>☠</color></b>", colourOf(side)); }

int KillFeedNameMarkup::sideOfTag(std::string_view tag) {
    if (tag == "Team1") return 1;
    if (tag == "Team2") return 2;
    return 0;
}

} // namespace match
