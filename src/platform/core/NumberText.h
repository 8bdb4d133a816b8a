#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.
namespace core {

// The pattern "#,###0": 1234567 is "1,234,567".
std::string grouped(std::int64_t value);

// The patterns "F1" and "F2". It rounds the number as it is written, halves away from zero: 2.675f is "2.68".
std::string fixed(float value, int decimals);

// The pattern "{0:00}": 7 is "07", 123 is "123".
std::string twoDigits(int value);

// The fewest digits that read back as the same float, without an exponent: "0.1", "3".
std::string shortest(float value);

// The whole text must be the number, with an optional sign and no spaces. Nothing out of range or not finite passes.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

} // namespace core
