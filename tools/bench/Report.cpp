/*
 * Turns figures into one flat JSON object: each typed add encodes its value as JSON text, addRaw
 * quotes the key and appends the pair, and json joins the pairs in order.
 */
#include "bench/Report.h"

#include <fmt/format.h>

#include <cmath>

namespace bench {

Report& Report::add(std::string_view key, double value) {
    // JSON has no infinity; a figure that could not be measured is null.
    return addRaw(key, std::isfinite(value) ? fmt::format("{:.6g}", value) : "null");
}

Report& Report::add(std::string_view key, std::string_view text) { return addRaw(key, quoted(text)); }

// Both sides hold encoded text already, so the pairs are copied as they stand; a key present in
// both appears twice.
Report& Report::add(const Report& more) {
    members_.insert(members_.end(), more.members_.begin(), more.members_.end());
    return *this;
}

Report& Report::addRaw(std::string_view key, std::string value) {
    members_.emplace_back(quoted(key), std::move(value));
    return *this;
}

std::string Report::json() const {
    std::string text = "{";
    for (const auto& [key, value] : members_)
        text += fmt::format("{}{}: {}", text.size() > 1 ? ", " : "", key, value);
    return text + "}";
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            result += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            result += c;
        }
    }
    return result + '"';
}

} // namespace bench
