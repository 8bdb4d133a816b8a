#pragma once

#include "scenes/kit/Buttons.h"
#include "scenes/kit/TabBar.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The frame of a menu screen: the top bar (level, title, wallet and settings), the side bar of pages on the left, and
// tab bars within pages. They anchor to the screen's edges, so the page between them grows from 4:3 to 21:9.
namespace scenes::kit {

inline constexpr float kTopBarHeight = 72;
// The top bar's object, which screens over a menu look for to stand clear of it.
inline constexpr std::string_view kTopBarName = "TopBar";
inline constexpr float kSideBarWidth = 120;
inline constexpr float kSideTabHeight = 80;
inline constexpr float kTabWidth = 168;
inline constexpr float kWalletCounterWidth = 176;

struct TabSpec {
    std::string_view text;
    std::optional<Icon> icon;
};

struct TabBarParts {
    scene::Object& object;
    TabBar& bar;
    std::vector<ButtonParts> tabs;
};

// Tabs in a row, `kTabWidth` each unless the row is narrower; the first is selected.
TabBarParts tabBar(scene::Object& parent, std::string_view name, std::span<const TabSpec> tabs);

// Tabs with icons down the left edge of a screen canvas, below the top bar.
TabBarParts sideBar(scene::Object& canvas, std::span<const TabSpec> tabs);

struct CounterParts {
    scene::Object& object;
    ui::Button& button;
    ui::Text& amount;
};

// A balance with its icon and a plus that leads to the store; the whole counter is the button.
CounterParts walletCounter(scene::Object& parent, std::string_view name, Icon icon, core::Color iconColor,
                           std::string_view amount);

struct LevelBadgeParts {
    scene::Object& object;
    ui::Image& ring; // Radial fill: the share of the level gained.
    ui::Text& level;
};

LevelBadgeParts levelBadge(scene::Object& parent, std::string_view level, float share);

struct TopBarParts {
    scene::Object& object;
    LevelBadgeParts level;
    ui::Text& title;
    CounterParts gold;
    CounterParts diamonds;
    ButtonParts settings;
};

TopBarParts topBar(scene::Object& canvas, std::string_view title);

} // namespace scenes::kit
