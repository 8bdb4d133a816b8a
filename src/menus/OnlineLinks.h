#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menus {

// The application's identifier, as the store and the web service know it.
inline constexpr std::string_view kApplicationId = "android.com.Quorvell.TalmorixShooter";

// The addresses that the game's link buttons open, from assets/online/links.json: the store page's prefix, to which
// the application's identifier is appended, and the social links by name. An empty address means the link has no
// button.
class OnlineLinks {
public:
    struct Link {
        std::string name;
        std::string url;
    };

    // The file's links, read on first use; a test may put others in their place until the game restarts.
    static const OnlineLinks& current();
    static void replace(OnlineLinks links);

    static OnlineLinks read(std::string_view source);

    std::string storePagePrefix;
    std::vector<Link> social;

    // Empty without a prefix.
    std::string storePage() const;
};

// Opens the store page through the application; false when there is none or it was refused.
bool openStorePage();

} // namespace menus
