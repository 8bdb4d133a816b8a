/*
 * Collects the fields of a form in the order they are added; both add methods return the form, so
 * calls can be chained.
 */
#include "platform/net/Form.h"

#include <algorithm>

namespace net {

Form& Form::addText(std::string_view name, std::string_view value) {
    fields_.push_back({.name = std::string{name}, .value = std::string{value}});
    return *this;
}

Form& Form::addBytes(std::string_view name, std::span<const std::uint8_t> bytes, std::string_view fileName,
                     std::string_view contentType) {
    fields_.push_back({.name = std::string{name},
                       .value = std::string{bytes.begin(), bytes.end()},
                       .isBytes = true,
                       .fileName = std::string{fileName},
                       .contentType = std::string{contentType}});
    return *this;
}

bool Form::isMultipart() const { return std::ranges::any_of(fields_, &Field::isBytes); }

std::string_view Form::value(std::string_view name) const {
    // A missing field and an empty one look the same to the caller. The view points into the
    // stored field, so adding more fields can invalidate it.
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? std::string_view{} : std::string_view{found->value};
}

} // namespace net
