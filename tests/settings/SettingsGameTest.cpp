// The real game, restarted on its own folder: what the player set in the two editors is found again after a restart,
// in the stored settings and in the editors' own previews.
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/match/hud/HudCrosshair.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"

namespace {

class SettingsGame : public support::GameTest {};

constexpr std::string_view kToTheLayoutEditor = R"(until scene SplashScreenMenu 3
until text "Deutsch" 7
tap EN
until scene MainMenu 8
wait 1
tap Collect
wait 3
tap Close
wait 1
tap Settings
wait 0.5
tap "Buttons - Position/Size/Alpha"
wait 0.5
)";

const std::string kEditBoth = std::string{kToTheLayoutEditor} + R"(down 1 748 582
move 1 600 460
move 1 548 400
up 1
tap jumpButton
down 1 984 330
up 1
tap SaveLayout
tap CloseLayout
wait 0.5
tap "Crosshair"
wait 0.5
tap Style4
tap Swatch1
tap SaveCrosshair
tap CloseCrosshair
wait 0.5)";

TEST_F(SettingsGame, AMovedButtonAndANewCrosshairOutliveARestart) {
    ASSERT_TRUE(play(kEditBoth));
    const core::Vec2 moved = state::GlobalVars.jumpButtonPosition;
    EXPECT_NEAR(moved.x, -680, 2);
    EXPECT_NEAR(moved.y, 268, 2);

    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1"));
    EXPECT_NEAR(state::GlobalVars.jumpButtonPosition.x, moved.x, 0.01f);
    EXPECT_NEAR(state::GlobalVars.jumpButtonPosition.y, moved.y, 0.01f);
    EXPECT_NEAR(state::GlobalVars.jumpButtonSize, 1.75f, 0.02f);
    EXPECT_EQ(state::GlobalVars.crosshairStyleChoosed, 4);
    EXPECT_NEAR(state::GlobalVars.crosshairColor.r, 1, 0.01f);
    EXPECT_NEAR(state::GlobalVars.crosshairColor.g, 0x4A / 255.0f, 0.01f);

    // The editor's copy of the HUD stands where the player left it, with the crosshair they chose.
    ASSERT_TRUE(play("tap Settings\nwait 0.5\ntap \"Buttons - Position/Size/Alpha\"\nwait 0.5"));
    scene::Object* jump = world().findByName("jumpButton");
    ASSERT_NE(jump, nullptr);
    EXPECT_NEAR(jump->get<ui::RectTransform>()->anchoredPosition().x, moved.x, 0.01f);
    EXPECT_NEAR(jump->localScale().x, 1.75f, 0.02f);
    EXPECT_NE(world().findByName("UpRightArrowImage"), nullptr) << "the diagonal style";
    EXPECT_EQ(world().findByName("UpArrowImage"), nullptr) << "the classic cross is gone";

    // And the match's own jump button stands there too: the training map, whose fight starts at once.
    ASSERT_TRUE(play("tap CloseLayout\nwait 0.5\ntap Close\nwait 0.5\ntap PLAY\nwait 1\ndown 1 1120 664\nup 1\n"
                     "until text \"NEXT\" 30\nwait 1"));
    // The fight's own, not the copy in the match's layout editor.
    const scene::Object* fight = world().findByName("InGameMenu");
    ASSERT_NE(fight, nullptr);
    jump = fight->findDescendant("jumpButton");
    ASSERT_NE(jump, nullptr);
    EXPECT_NEAR(jump->get<ui::RectTransform>()->anchoredPosition().x, moved.x, 0.01f);
    EXPECT_NEAR(jump->get<ui::RectTransform>()->anchoredPosition().y, moved.y, 0.01f);
    EXPECT_NEAR(jump->localScale().x, 1.75f, 0.02f);
    // With the crosshair chosen: the diagonal style in its red.
    auto* crosshair = world().find<scenes::match::hud::HudCrosshair>();
    ASSERT_NE(crosshair, nullptr);
    ASSERT_NE(crosshair->shape.get(), nullptr);
    const scene::Object* diagonal = crosshair->shape->findChild("UpRightArrowImage");
    ASSERT_NE(diagonal, nullptr);
    EXPECT_TRUE(diagonal->isActive());
    const scene::Object* upright = crosshair->shape->findChild("UpArrowImage");
    EXPECT_TRUE(!upright || !upright->isActiveSelf()) << "the classic cross is gone";
    EXPECT_NEAR(diagonal->get<ui::Image>()->color().g, 0x4A / 255.0f, 0.01f);
}

} // namespace

#include "scenes/settings/SettingsScreens.h"

namespace {

// A switch changed in the main menu's settings and left open keeps its change when the game is left, as a phone's
// home button leaves it, and then ended.
TEST_F(SettingsGame, AChangeInTheMenusSettingsIsKeptWhenTheGameIsLeftWithTheScreenOpen) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5\ntap Settings\nwait 0.5\ntap Graphics\nwait 0.3\n"
                     "tap \"Environment Decals\"\nwait 0.2\nfocus lost"));
    EXPECT_FALSE(state::GlobalVars.isDecalsActivated);
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12"));
    EXPECT_FALSE(state::GlobalVars.isDecalsActivated) << "the switch shown off is off after a relaunch";
}

TEST_F(SettingsGame, TheMatchSettingsLeaveOutTheLanguageAndStoreWhenClosed) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5"));
    ASSERT_NE(world().instantiate(scenes::settings::kInMatchSettingsPopUp), nullptr);
    ASSERT_TRUE(play("wait 0.5\nexpect text \"Music and Sounds\"\nexpect no text \"Language: English\"\n"
                     "tap \"Blood\"\nwait 0.2"));
    EXPECT_FALSE(state::GlobalVars.isBloodActivated);
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12"));
    EXPECT_TRUE(state::GlobalVars.isBloodActivated) << "a change not closed is not stored";
    ASSERT_NE(world().instantiate(scenes::settings::kInMatchSettingsPopUp), nullptr);
    ASSERT_TRUE(play("wait 0.5\ntap \"Blood\"\ntap Close\nwait 0.5"));
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12"));
    EXPECT_FALSE(state::GlobalVars.isBloodActivated) << "closing stores it";
}

} // namespace

#include "platform/ui/Text.h"

namespace {

// The profile page is built with the menu, before the menu counts the last match's battle points in.
TEST_F(SettingsGame, TheProfileShowsTheLevelThatTheLastMatchReached) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5"));
    const int before = state::GlobalVars.PlayerCurrentLevel_BattlePointsSystem();
    state::GlobalVars._battlePointsEarnedCurrentGame = state::GlobalVars.NextLevelNeededBattlePoints.at(1) + 1;
    ASSERT_TRUE(play("scene MainMenu\nwait 1"));
    const int after = state::GlobalVars.PlayerCurrentLevel_BattlePointsSystem();
    ASSERT_GT(after, before);
    ASSERT_TRUE(play("tap CloseLevelUp\nwait 1\ntap \"PLAYER INFO\"\nwait 1"));
    const scene::Object* level = world().findByName("NamePlate");
    ASSERT_NE(level, nullptr);
    level = level->findDescendant("Level");
    ASSERT_NE(level, nullptr);
    const auto* number = level->findDescendant("Number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getInChildren<ui::Text>()->text(), std::to_string(after));
}

} // namespace

#include "menus/MenusSoundTrackController.h"

namespace {

// The menu music stops in a match, and the match honours the effects switch of the settings.
TEST_F(SettingsGame, AMatchIsWithoutMenuMusicAndWithoutTheEffectsSwitchedOff) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5"));
    EXPECT_NE(world().find<menus::MenusSoundTrackController>(), nullptr);
    ASSERT_TRUE(play("tap Settings\nwait 0.5"));
    EXPECT_FALSE(play("tap WEAPONS")) << "the side bar is pressed through the open settings";
    ASSERT_TRUE(play("tap Graphics\nwait 0.5\ntap \"Environment Effects\"\nwait 0.2\ntap "
                     "Close\nwait 0.5\ntap HomePlay\nwait 1\ntap District\nuntil scene District 10\nwait 1"));
    EXPECT_FALSE(state::GlobalVars.isEffectsActivated);
    EXPECT_EQ(world().find<menus::MenusSoundTrackController>(), nullptr) << "the menu music plays on in the match";
    // Searches see active objects only, so the map's decoration is found under the map.
    const scene::Object* map = world().findByName("District");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->findChild("Effects"), nullptr);
    EXPECT_FALSE(map->findChild("Effects")->isActiveSelf());
    EXPECT_TRUE(map->findChild("Decals")->isActiveSelf()) << "decals are still on";
}

} // namespace

#include "settings/TouchLayout.h"

#include <fmt/format.h>

namespace {

// The sizing panel never lies over the button it sizes: not for any button where the editor first puts it, not for
// one the player drags under the panel's place, and not once the slider has grown that button to its largest.
TEST_F(SettingsGame, TheSizePanelLeavesTheButtonItSizesInView) {
    ASSERT_TRUE(play(kToTheLayoutEditor));
    const auto bounds = [&](std::string_view name) {
        const scene::Object* object = world().findByName(name);
        return object ? object->get<ui::RectTransform>()->screenBounds() : core::Rect{};
    };
    const auto covered = [&](std::string_view button) {
        return !bounds("SizePanel").intersection(bounds(button)).isEmpty();
    };
    for (const settings::TouchButtonSpec& spec : settings::TouchLayout::buttons()) {
        if (!spec.kind || !world().findByName(spec.name)) continue;
        ASSERT_TRUE(play(fmt::format("tap {}\nwait 0.1", spec.name)));
        EXPECT_FALSE(covered(spec.name)) << spec.name;
    }

    // The jump button, dragged to the left of the crosshair where the panel first stands, then grown to its largest.
    ASSERT_TRUE(play("down 1 748 582\nmove 1 700 500\nmove 1 550 400\nmove 1 420 350\nup 1\ntap jumpButton\nwait 0.1"));
    EXPECT_FALSE(covered("jumpButton"));
    const core::Rect track =
        world().findByName("SizePanel")->findDescendant("TrackArea")->get<ui::RectTransform>()->screenBounds();
    const float top = static_cast<float>(environment.screenSize.y);
    ASSERT_TRUE(play(
        fmt::format("down 2 {} {}\nup 2\nwait 0.1\nexpect text \"2.00\"", track.max.x - 1, top - track.centre().y)));
    EXPECT_FALSE(covered("jumpButton")) << "the grown button reaches under the panel";
}

} // namespace

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"

namespace {

// A fast typist's keys reach the name field in one frame, and a held Backspace goes on erasing.
TEST_F(SettingsGame, TheNameFieldKeepsTheTypedOrderAndRepeatsAHeldBackspace) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5\ntap \"PLAYER INFO\"\nwait 0.5\ntap PlayerName\nwait "
                     "0.5\ntap NameField\nwait 0.1"));
    const scene::Object* field = world().findByName("NameField");
    ASSERT_NE(field, nullptr);
    const auto shown = [&] {
        std::string text = field->findDescendant("Text")->get<ui::Text>()->plainText();
        if (text.ends_with('|')) text.pop_back(); // The caret.
        return text;
    };
    const std::string before = shown();
    auto& keys = world().system<input::Input>();
    const auto press = [&](input::Key key) {
        keys.keyChanged(key, true);
        keys.keyChanged(key, false);
    };
    // "xyz", two Backspaces, "w", all within one frame, as quick fingers on a slow phone make them.
    keys.textTyped("xyz");
    press(input::Key::Backspace);
    press(input::Key::Backspace);
    keys.textTyped("w");
    ASSERT_TRUE(play("frames 3"));
    EXPECT_EQ(shown(), before + "xw");

    // Held for a second, Backspace takes one character at once and more after the repeat's delay.
    keys.textTyped("abcdefghijklmnop");
    ASSERT_TRUE(play("frames 1"));
    const std::size_t full = shown().size();
    keys.keyChanged(input::Key::Backspace, true);
    ASSERT_TRUE(play("wait 0.3"));
    EXPECT_EQ(shown().size(), full - 1) << "it repeats before the delay";
    ASSERT_TRUE(play("wait 0.7"));
    keys.keyChanged(input::Key::Backspace, false);
    ASSERT_TRUE(play("frames 2"));
    const std::size_t left = shown().size();
    EXPECT_LE(left, full - 8) << "a held Backspace does not repeat";
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(shown().size(), left) << "it goes on after the key is up";
}

} // namespace

namespace {

// In a match the settings give way to the layout editor over the paused fight; its close fades it out and leads back
// to them, and the button moved and saved there stands in its new place when the fight resumes.
TEST_F(SettingsGame, TheMatchLayoutEditorLeadsBackToTheSettingsAndItsSaveReachesTheFight) {
    ASSERT_TRUE(play(support::kToTheMatchSettings));
    ASSERT_TRUE(play(R"(tap "Buttons - Position/Size/Alpha"
wait 0.5
expect text "Static joystick"
expect no text "Music and Sounds"
down 1 748 582
move 1 600 460
move 1 548 400
up 1
tap SaveLayout
tap CloseLayout
wait 0.1
expect text "Static joystick"
wait 0.5
expect no text "Static joystick"
expect text "Music and Sounds"
tap "Buttons - Position/Size/Alpha"
wait 0.5
expect text "Static joystick"
tap CloseLayout
wait 0.5
tap Close
wait 0.5
tap "RESUME"
wait 0.5
)"));
    const core::Vec2 moved = state::GlobalVars.jumpButtonPosition;
    EXPECT_LT(moved.x, -600) << "the drag was saved";
    const scene::Object* hud = world().findByName("InGameMenu");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->isActive());
    const scene::Object* jump = hud->findDescendant("jumpButton");
    ASSERT_NE(jump, nullptr);
    EXPECT_NEAR(jump->get<ui::RectTransform>()->anchoredPosition().x, moved.x, 0.01f);
    EXPECT_NEAR(jump->get<ui::RectTransform>()->anchoredPosition().y, moved.y, 0.01f);
}

} // namespace

namespace {

// The crosshair's transparency slider fades the colour chosen and changes nothing else of it, also on the white and
// the near-black swatches, which have no hue; the hue slider gives those full colour.
TEST_F(SettingsGame, TheCrosshairsTransparencyKeepsItsColourAndTheHueColoursAGrey) {
    ASSERT_TRUE(play(std::string{kToTheLayoutEditor.substr(0, kToTheLayoutEditor.find("tap \"Buttons"))} +
                     R"(tap "Crosshair"
wait 0.5
tap Swatch7
down 1 1080 542
move 1 1000 542
move 1 950 542
up 1
expect text "#1F1F1F"
expect no text "FFFFFFFF"
tap Swatch5
down 1 950 542
move 1 900 542
up 1
expect text "#FFFFFF"
expect no text "#FFFFFFFF"
down 1 192 590
move 1 250 590
move 1 300 590
up 1
expect no text "#FFFFFF"
tap SaveCrosshair
wait 0.2
)"));
    const core::Color stored = state::GlobalVars.crosshairColor;
    EXPECT_LT(stored.a, 0.9f) << "the transparency was kept";
    EXPECT_GT(std::max({stored.r, stored.g, stored.b}) - std::min({stored.r, stored.g, stored.b}), 0.9f)
        << "the hue gave the white full colour";
}

} // namespace

namespace {

// The size slider reads what the tapped button measures: after a reset, and when the match's editor is shown again
// after a close without saving, which put the button back to its stored size.
TEST_F(SettingsGame, TheLayoutSizeSliderShowsTheButtonsOwnSizeAfterAResetOrAReopening) {
    ASSERT_TRUE(play(kToTheLayoutEditor));
    ASSERT_TRUE(play(R"(tap jumpButton
down 1 520 330
up 1
expect text "1.75"
tap ResetLayout
wait 0.1
expect text "1.00"
expect no text "1.75"
tap CloseLayout
wait 0.5
tap Close
wait 0.5
)"));
    ASSERT_TRUE(play(support::kToTheMatchSettings));
    ASSERT_TRUE(play(R"(tap "Buttons - Position/Size/Alpha"
wait 0.5
tap jumpButton
down 1 520 330
up 1
expect text "1.75"
tap CloseLayout
wait 0.6
tap "Buttons - Position/Size/Alpha"
wait 0.5
tap jumpButton
wait 0.1
expect text "1.00"
expect no text "1.75"
)"));
}

// The top bar's level badge opens the player's statistics, which name the stored experience level beside its bar.
TEST_F(SettingsGame, TheStatisticsNameTheStoredLevel) {
    ASSERT_TRUE(play("until scene SplashScreenMenu 3\nuntil text \"Deutsch\" 7\ntap EN\nuntil scene MainMenu 8\nwait "
                     "1\ntap Collect\nwait 3\ntap Close\nwait 0.5"));
    state::GlobalVars.PlayerCurrentLevel = 7;
    state::GlobalVars.SaveGameData();
    restart();
    ASSERT_TRUE(play("until scene MainMenu 12\nwait 1\ntap LevelBadge\nwait 1\nexpect text \"PLAYER INFO\""));
    const scene::Object* stats = world().findByName("PlayerStatsMenu");
    ASSERT_NE(stats, nullptr);
    const scene::Object* level = stats->findDescendant("Level");
    ASSERT_NE(level, nullptr);
    const auto* number = level->findDescendant("Number");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->isActive());
    EXPECT_EQ(number->getInChildren<ui::Text>()->text(), "7");
}

} // namespace
