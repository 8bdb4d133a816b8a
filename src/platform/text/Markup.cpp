/*
 * Turns tagged text into plain text plus runs, which are byte ranges with a style. The parser
 * walks the markup once and copies what is not a tag; a recognised style tag changes one of three
 * stacks, for bold, colour and size, whose tops make up the current style. A run is closed before
 * each such change, so it gets the style that was in force while its bytes were copied.
 */
#include "platform/text/Markup.h"

#include <array>
#include <charconv>
#include <utility>

namespace text {
namespace {

// A tag of our own that stands for "<": it cannot be produced by anything a player types, once `literal` is applied.
constexpr std::string_view kLessThan = "<lt>";

constexpr auto kColorNames = std::to_array<std::pair<std::string_view, std::uint32_t>>({
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
});

std::optional<float> sizeFrom(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number above zero: "22px" is refused for what follows the number,
    // and the negated test turns down NaN as well.
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

std::optional<core::Color> colorFrom(std::string_view text) {
    // The value may stand in quotes of either kind. The length test keeps a lone quote from
    // counting as both ends, which would make the new length wrap round.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (text.starts_with('#')) return core::Color::parse(text);
    return colorNamed(text);
}

class Parser {
public:
    explicit Parser(std::string_view markup) : markup_(markup) {}

    StyledText parse() {
        while (at_ < markup_.size()) {
            // If no tag is recognised, only the `<` is copied and reading goes on right behind it.
            // In "a < b" followed by a bold tag, the first `<` pairs with the `>` of that tag and
            // fails, yet the bold tag is still found afterwards.
            if (markup_[at_] == '<' && readTag()) continue;
            result_.plain += markup_[at_++];
        }
        closeRun();
        // Empty text still gets one run, of length zero, so the list of runs is never empty.
        if (result_.runs.empty()) result_.runs.push_back({0, 0, {}});
        return std::move(result_);
    }

private:
    // Applies the tag that starts here and steps over it; false if it is no tag.
    bool readTag() {
        const std::size_t close = markup_.find('>', at_);
        if (close == std::string_view::npos) return false;
        const std::string_view tag = markup_.substr(at_ + 1, close - at_ - 1);
        if (!apply(tag)) return false;
        at_ = close + 1;
        return true;
    }

    bool apply(std::string_view tag) {
        if ("<" + std::string{tag} + ">" == kLessThan) {
            result_.plain += '<';
            return true;
        }
        if (tag == "b") return push(bold_, true);
        if (tag == "/b") return pop(bold_);
        if (tag == "/color") return pop(colors_);
        if (tag == "/size") return pop(sizes_);
        if (tag.starts_with("color=")) {
            const auto color = colorFrom(tag.substr(6));
            // A colour that cannot be read makes the whole tag ordinary text.
            return color && push(colors_, *color);
        }
        if (tag.starts_with("size=")) {
            const auto size = sizeFrom(tag.substr(5));
            return size && push(sizes_, *size);
        }
        return false;
    }

    template <class T>
    bool push(std::vector<T>& stack, T value) {
        closeRun();
        stack.push_back(value);
        return true;
    }

    template <class T>
    bool pop(std::vector<T>& stack) {
        // An end tag with nothing open is no tag either and stays in the text.
        if (stack.empty()) return false;
        closeRun();
        stack.pop_back();
        return true;
    }

    RunStyle current() const {
        RunStyle style;
        style.bold = !bold_.empty();
        if (!colors_.empty()) style.color = colors_.back();
        if (!sizes_.empty()) style.size = sizes_.back();
        return style;
    }

    // Ends the run that the current style covers, before the style changes.
    void closeRun() {
        const std::size_t end = result_.plain.size();
        if (end > runStart_) {
            const RunStyle style = current();
            // Neighbours of equal style are joined: bold opened and closed with nothing in between
            // leaves one run instead of two.
            if (!result_.runs.empty() && result_.runs.back().style == style) {
                result_.runs.back().end = end;
            } else {
                result_.runs.push_back({runStart_, end, style});
            }
        }
        runStart_ = end;
    }

    std::string_view markup_;
    std::size_t at_ = 0;
    std::size_t runStart_ = 0;
    // Only the depth matters here, since each entry is true.
    std::vector<bool> bold_;
    std::vector<core::Color> colors_;
    std::vector<float> sizes_;
    StyledText result_;
};

} // namespace

StyledText parseMarkup(std::string_view markup) { return Parser{markup}.parse(); }

std::string plainText(std::string_view markup) { return parseMarkup(markup).plain; }

// Replacing `<` is enough, since nothing else starts a tag; a `>` on its own is copied as it is.
std::string literal(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            safe += kLessThan;
        else
            safe += c;
    }
    return safe;
}

std::optional<core::Color> colorNamed(std::string_view name) {
    // Names are compared exactly, so "Red" is not found.
    for (const auto& [known, rgb] : kColorNames) {
        if (known == name) return core::Color::fromHex(rgb);
    }
    return std::nullopt;
}

} // namespace text
