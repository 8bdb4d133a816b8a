#include "platform/window/Application.h"

#include "platform/core/Log.h"
#include <cctype>

namespace window {
namespace {

// A web address and nothing else: a known scheme, a host, and no spaces or control characters that could carry a
// second command into whatever opens it.
bool isWebAddress(std::string_view url) {
    std::string lower{url.substr(0, 8)};
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t schemeEnd = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    return std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F || c == '"' || c == '\\'; });
}

} // namespace

void Application::setFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) != hasFocus) focusChanged.raise(hasFocus);
}

bool Application::openLink(std::string_view url) {
    if (!isWebAddress(url)) {
        core::logWarning("The link \"{}\" is not a web address, so it is not opened.", url);
        return false;
    }
    links_.emplace_back(url);
    return true;
}

} // namespace window
