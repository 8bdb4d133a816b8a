/*
 * Compares network names letter by letter, through unsigned char because tolower is undefined for
 * negative char values.
 */
#include "menus/AdNetworkClass.h"

#include <algorithm>
#include <cctype>

namespace menus {

bool AdNetworkClass::isNamed(std::string_view name) const {
    return std::ranges::equal(nameOfTheNetwork, name, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace menus
