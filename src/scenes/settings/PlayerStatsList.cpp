/*
 * Builds the statistics list: a head with level, experience bar and two prize counters, and below
 * it two scrolling columns. The function creates the fixed parts first and then hands them to one
 * controller, together with a function that makes a row. The rows themselves are created through
 * that function, one call for each line of text.
 */
#include "localization/LocalizeTextField.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Parts.h"
#include "scenes/settings/SettingsScreens.h"
#include "settings/PlayerStatsMenuController_OLD.h"

namespace scenes::settings {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Theme;

// Used for the head and again for the columns' top offset, so the two stay in step.
constexpr float kHeadHeight = 56;
constexpr float kRowHeight = 32;
constexpr float kLevelWidth = 110;
constexpr float kBarWidth = 360;

} // namespace

void playerStatsList(scene::Object& body) {
    scene::Object& head = kit::uiObject(body, "Experience");
    kit::alongTop(head, kHeadHeight, 0, 0);
    // The level, and the experience toward the next one beside it.
    scene::Object& level = kit::uiObject(head, "Level");
    kit::placeAt(level, {0, 0.5f}, {}, {kLevelWidth, Theme::space(5)});
    kit::labelChild(level, "Caption", "Level", {.face = Face::Title, .color = Theme::quietText})
        .object()
        .add<localization::LocalizeTextField>();
    ui::Text& levelNumber = kit::labelChild(
        level, "Number", "",
        {.face = Face::Title, .size = kit::TypeSize::Title, .horizontal = text::HorizontalAlign::Right});
    kit::ProgressParts bar = kit::progressBar(head, "ExperienceBar", 0, "", kBarWidth);
    kit::placeAt(bar.object, {0, 0.5f}, {kLevelWidth + Theme::space(2), 0}, {kBarWidth, Theme::space(4)});
    kit::CounterLabelParts gold = kit::counterLabel(head, "GoldPrize", kit::Icon::Coin, Theme::gold, "0");
    // Both counters hang from the right edge. The diamonds take the last 140 units and the gold
    // ends 160 from the edge, which leaves 20 between them.
    kit::placeAt(gold.object, {1, 0.5f}, {-160, 0}, {140, Theme::space(5)});
    kit::CounterLabelParts diamonds = kit::counterLabel(head, "DiamondsPrize", kit::Icon::Diamond, Theme::diamond, "0");
    kit::placeAt(diamonds.object, {1, 0.5f}, {}, {140, Theme::space(5)});

    // Returns the list's scrolling content, not the list, so that rows added to it later follow
    // the heading and scroll with it.
    const auto column = [&body](std::string_view name, std::string_view title, float anchorX) -> scene::Object& {
        kit::ListParts list = kit::scrollList(body, name, "");
        kit::fill(list.object, {.top = kHeadHeight + Theme::space(1)}).setAnchors({anchorX, 0}, {anchorX + 0.5f, 1});
        list.object.get<ui::RectTransform>()->setOffsets(
            {anchorX > 0 ? Theme::space(1) : 0, 0},
            {anchorX > 0 ? 0 : -Theme::space(1), -kHeadHeight - Theme::space(1)});
        // The heading is always in the content, so the list's message for being empty is switched
        // off.
        list.emptyMessage.object().setActive(false);
        scene::Object& heading = kit::uiObject(list.content, "Title");
        kit::setPreferredSize(heading, {0, kHeadHeight - Theme::space(1)});
        kit::label(heading, title, {.face = Face::Title, .size = kit::TypeSize::Title})
            .object()
            .add<localization::LocalizeTextField>();
        return list.content;
    };
    scene::Object& online = column("Online", "Multiplayer Statistics", 0);
    scene::Object& single = column("SinglePlayer", "Practice Statistics", 0.5f);
    // Runs last because it needs the parts made above, the two columns included.
    body.addConfigured<::settings::PlayerStatsMenuController_OLD>([&](::settings::PlayerStatsMenuController_OLD& c) {
        c.playerExperienceFillBar = bar.fill;
        c.experienceToNextLvlText = bar.label;
        c.playerLevelNum = levelNumber;
        c.goldRewardAmmountText = gold.amount;
        c.diamondsRewardAmmountText = diamonds.amount;
        c.MultiPlayerStatsHolder = online;
        c.PlayerStatsHolder = single;
        // The text is shown as it comes, without a localizing component, so the caller has to pass
        // a finished line. It captures nothing and may outlive this function.
        c.makeRow = [](scene::Object& holder, const std::string& text) {
            scene::Object& row = kit::uiObject(holder, "Row");
            kit::setPreferredSize(row, {0, kRowHeight});
            kit::label(row, text, {.face = Face::Sentence});
        };
    });
}

} // namespace scenes::settings
