#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

// Enumerations are stored and written in content files by name. An enumeration whose values count up from 0 joins in
// by declaring, in its own namespace:
//
//     constexpr auto enumNames(Fruit) { return std::to_array<std::string_view>({"Apple", "Pear"}); }
namespace core {

template <class Enum>
concept NamedEnum = requires(Enum value) {
    enumNames(value);
};

template <NamedEnum Enum>
inline constexpr auto kEnumNames = enumNames(Enum{});

// Empty for a value outside the enumeration.
template <NamedEnum Enum>
constexpr std::string_view nameOf(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view{};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> parseEnum(std::string_view name) {
    const auto found = std::ranges::find(kEnumNames<Enum>, name);
    if (found == kEnumNames<Enum>.end()) return std::nullopt;
    return static_cast<Enum>(found - kEnumNames<Enum>.begin());
}

} // namespace core
