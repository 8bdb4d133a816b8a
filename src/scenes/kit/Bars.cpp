/*
 * Builds the frame around menu pages: tab bars in a row or down the side, wallet counters, the
 * level badge and the top bar that combines them. Both kinds of tab bar use one helper, which
 * makes a button with a selection marker and registers it with the bar's TabBar component in the
 * order of the specs. The functions return references to the objects made, so that callers can
 * fill in texts and subscribe to the buttons. Sizes are in layout units, and some insets are sums
 * of the neighbouring parts' sizes, so they must change together.
 */
#include "scenes/kit/Bars.h"

#include "platform/ui/StackLayout.h"

namespace scenes::kit {
namespace {

constexpr float kMarker = 4;
constexpr float kSideIcon = 28;
constexpr float kBadgeSize = 64;
constexpr float kRingWidth = 5;

// Makes one tab and registers it with the bar. A side tab has its icon above its text, so it asks
// makeButton for no text and adds its own label below; a row tab uses the label that makeButton
// lays out.
ButtonParts tab(scene::Object& parent, TabBar& bar, const TabSpec& spec, core::Vec2 size, bool vertical) {
    ButtonParts parts = vertical
                            ? makeButton(parent, spec.text, "", spec.icon, size, quietStyle(), TypeSize::Caption)
                            : makeButton(parent, spec.text, spec.text, spec.icon, size, quietStyle(), TypeSize::Body);
    if (vertical) {
        if (parts.icon) placeAt(parts.icon->object(), {0.5f, 1}, {0, -Theme::space(2)}, {kSideIcon, kSideIcon});
        // Two lines, so that a long name in German or Russian wraps before it shrinks too far.
        scene::Object& labelObject = uiObject(parts.object, "Label");
        alongBottom(labelObject, Theme::space(4), Theme::space(1), Theme::space(1) / 2);
        parts.label = &label(labelObject, spec.text,
                             {.face = Face::Title,
                              .size = TypeSize::Caption,
                              .horizontal = text::HorizontalAlign::Center,
                              .wraps = true});
        // makeButton never saw this label, so it is added to the look here; without this it would
        // keep its colour when the tab is pressed or disabled.
        parts.look.addContent(*parts.label);
    }
    // A long name in a narrow tab takes two lines before it shrinks far.
    if (!vertical && parts.label) parts.label->setWraps(true);
    scene::Object& marker = uiObject(parts.object, "Marker");
    if (vertical)
        alongLeft(marker, kMarker, Theme::space(2), 0);
    else
        alongBottom(marker, kMarker, Theme::space(2), 0);
    ui::Image& markerShape = shape(marker, Theme::text, kMarker / 2);
    // The bar gets the marker and the label along with the button, as it has to show which tab is
    // selected. Tabs are numbered by the order of these calls.
    bar.addTab(parts.button, parts.look, &markerShape, parts.label);
    return parts;
}

} // namespace

TabBarParts tabBar(scene::Object& parent, std::string_view name, std::span<const TabSpec> tabs) {
    scene::Object& object = uiObject(parent, name);
    // The preferred width is 168 for each tab, so three tabs ask for 504. A parent may still give
    // the bar less.
    setPreferredSize(object, {kTabWidth * static_cast<float>(tabs.size()), Theme::touchTarget});
    shape(object, Theme::panel);
    auto& row = object.add<ui::RowLayout>();
    row.setFillsAcross(true);
    auto& bar = object.add<TabBar>();
    TabBarParts parts{object, bar, {}};
    for (const TabSpec& spec : tabs)
        parts.tabs.push_back(tab(object, bar, spec, {kTabWidth, Theme::touchTarget}, false));
    // Selected after the tabs are added, as there is nothing to mark before that.
    bar.showSelected(0);
    return parts;
}

TabBarParts sideBar(scene::Object& canvas, std::span<const TabSpec> tabs) {
    scene::Object& object = uiObject(canvas, "SideBar");
    auto& rect = alongLeft(object, kSideBarWidth);
    // Keeps the left edge and the bottom, sets the right edge at 120, and lowers the top by 72 so
    // that the bar begins where the top bar ends.
    rect.setOffsets({0, 0}, {kSideBarWidth, -kTopBarHeight});
    shape(object, Theme::panel, 0);
    auto& column = object.add<ui::ColumnLayout>();
    column.setFillsAcross(true);
    column.setPadding({.left = Theme::space(1), .right = Theme::space(1), .top = Theme::space(1)});
    column.setSpacing(Theme::space(1));
    auto& bar = object.add<TabBar>();
    TabBarParts parts{object, bar, {}};
    for (const TabSpec& spec : tabs)
        parts.tabs.push_back(tab(object, bar, spec, {kSideBarWidth - Theme::space(2), kSideTabHeight}, true));
    bar.showSelected(0);
    return parts;
}

// The button is made without text or icon, because the counter needs two icons with the amount
// between them. The insets of the amount keep it clear of both.
CounterParts walletCounter(scene::Object& parent, std::string_view name, Icon icon, core::Color iconColor,
                           std::string_view amount) {
    ButtonParts parts = makeButton(parent, name, "", std::nullopt, {kWalletCounterWidth, Theme::touchTarget},
                                   secondaryStyle(), TypeSize::Body);
    ui::VectorShape& shown = iconChild(parts.object, icon, iconColor, Theme::space(3));
    placeAt(shown.object(), {0, 0.5f}, {Theme::space(2), 0}, {Theme::space(3), Theme::space(3)});
    ui::VectorShape& plus = iconChild(parts.object, Icon::Plus, Theme::good, Theme::space(2));
    placeAt(plus.object(), {1, 0.5f}, {-Theme::space(2), 0}, {Theme::space(2), Theme::space(2)});
    ui::Text& text = labelChild(parts.object, "Amount", amount, {.face = Face::Title, .size = TypeSize::Body},
                                {.left = Theme::space(6), .right = Theme::space(5)});
    // Only the amount is added to the look, so it changes colour with the button while the two
    // icons keep the colours given here.
    parts.look.addContent(text);
    return {parts.object, parts.button, text};
}

// Two rings of equal width lie on each other: the full one behind is the track, and the one in
// front is filled around by the share gained. A share of 0.25 colours a quarter of it. The share
// is passed on as given, so callers should keep it within 0 to 1.
LevelBadgeParts levelBadge(scene::Object& parent, std::string_view level, float share) {
    scene::Object& object = uiObject(parent, "LevelBadge");
    setPreferredSize(object, {kBadgeSize, kBadgeSize});
    ui::Image& back = shape(object, Theme::line, 0);
    back.setRingWidth(kRingWidth);
    scene::Object& ringObject = uiObject(object, "Ring");
    fill(ringObject);
    ui::Image& ring = shape(ringObject, Theme::good, 0);
    ring.setRingWidth(kRingWidth);
    ring.setType(ui::Image::Type::Filled);
    ring.setFillMethod(ui::Image::FillMethod::Radial);
    ring.setFillAmount(share);
    ui::Text& text = labelChild(
        object, "Level", level,
        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center, .wraps = true},
        {.left = kRingWidth + 4, .right = kRingWidth + 4, .top = kRingWidth + 4, .bottom = kRingWidth + 4});
    // The text is inset by 9 on each side, the ring's 5 and 4 of air, which leaves 46 of the
    // badge's 64 units for it.
    return {object, ring, text};
}

// The texts and balances set here are starting values; the returned parts let the caller replace
// them.
TopBarParts topBar(scene::Object& canvas, std::string_view title) {
    scene::Object& object = uiObject(canvas, kTopBarName);
    alongTop(object, kTopBarHeight);
    shape(object, Theme::panel, 0);
    scene::Object& rule = uiObject(object, "Rule");
    alongBottom(rule, 1);
    shape(rule, Theme::line, 0);

    LevelBadgeParts level = levelBadge(object, "Level \n1", 0);
    placeAt(level.object, {0, 0.5f}, {Theme::space(3), 0}, {kBadgeSize, kBadgeSize});

    scene::Object& right = uiObject(object, "Wallet");
    auto& rightRect = right.getOrAdd<ui::RectTransform>();
    // Anchored to the right edge over the full height. The layout fits the width to the buttons,
    // and the pivot at the right makes it grow to the left, toward the title.
    rightRect.setAnchors({1, 0}, {1, 1});
    rightRect.setPivot({1, 0.5f});
    rightRect.setAnchoredPosition({-Theme::space(2), 0});
    auto& row = right.add<ui::RowLayout>();
    row.setSpacing(Theme::space(1));
    row.setChildAlignment({1, 0.5f});
    row.setFitsContent(true, false);
    CounterParts gold = walletCounter(right, "Gold", Icon::Coin, Theme::gold, "0");
    CounterParts diamonds = walletCounter(right, "Diamonds", Icon::Diamond, Theme::diamond, "0");
    ButtonParts settings = iconButton(right, "Settings", Icon::Gear);

    // The wallet's width added up by hand: two counters (352), the settings button, the two gaps
    // between the three, and the margin at the screen's edge. Adding a button to the row means
    // adding it here too, or a long title would run under it.
    const float rightWidth = 2 * kWalletCounterWidth + Theme::touchTarget + 2 * Theme::space(1) + Theme::space(2);
    ui::Text& name =
        labelChild(object, "Title", title, {.face = Face::Title, .size = TypeSize::Title},
                   {.left = Theme::space(3) + kBadgeSize + Theme::space(2), .right = rightWidth + Theme::space(2)});
    return {object, level, name, gold, diamonds, settings};
}

} // namespace scenes::kit
