#pragma once

#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rich text: tags inside a text that change its look from there on.
//
//     <b>bold</b>   <color=#FF4A4A>red</color>   <color=#FF4A4A80>half red</color>   <color=red>...</color>
//     <size=22>25</size><size=16>/90</size>
//
// Tags nest and their ends close the latest open one of their kind. Anything that is not a known tag stays as it is
// written. Text that comes from a player goes through `literal`, so that it is never read as markup.
namespace text {

// The look that a run of characters asks for; what is unset comes from the text's own settings.
struct RunStyle {
    bool bold = false;
    std::optional<core::Color> color;
    std::optional<float> size;
    bool operator==(const RunStyle&) const = default;
};

struct StyledRun {
    std::size_t begin; // Byte offsets into the plain text.
    std::size_t end;
    RunStyle style;
};

struct StyledText {
    std::string plain;
    std::vector<StyledRun> runs; // Cover the plain text, in order, without gaps.
};

StyledText parseMarkup(std::string_view markup);

// The text as it reads, tags removed.
std::string plainText(std::string_view markup);

// The same characters, shown exactly as they are inside rich text.
std::string literal(std::string_view text);

// The named colours that <color=name> knows.
std::optional<core::Color> colorNamed(std::string_view name);

} // namespace text
