// The settings screens against what a player does with them: the level arrows, held plus and minus buttons, the
// layout editor's reset and save, the crosshair editor's copy, the name rules and the profile's numbers.
#include "platform/audio/AudioListener.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/render/Graphics.h"
#include "platform/storage/StoredSettings.h"
#include "settings/AutoSetGraphicsLevel.h"
#include "settings/CrosshairOptionsSetter.h"
#include "settings/GetSetGlobalVars.h"
#include "settings/PlayerNameRules.h"
#include "settings/PlayerStats.h"
#include "settings/PlayerStatsMenuController_OLD.h"
#include "settings/ReorderShooterControls.h"
#include "settings/ResizeUIButtonsController.h"
#include "settings/SettingsMenuController.h"
#include "settings/SwitcherWithArrows_AntialisingQualitySettings.h"
#include "settings/SwitcherWithArrows_TextureQualitySettings.h"
#include "state/GlobalVars.h"
#include "support/UiTest.h"

#include <cmath>

namespace {

using namespace settings;
using state::GlobalVars;

// Gives each settings test a world of its own: process state and GlobalVars are reset, and the
// provided settings store writes into a temporary folder. A test can therefore ask whether
// something was saved without finding what an earlier test left there.
class Settings : public support::UiTest {
protected:
    Settings() {
        core::resetProcessState();
        GlobalVars.reset();
    }
    // The destructor body runs before the members are destroyed, so the store and its folder still
    // exist while the process state is reset.
    ~Settings() override { core::resetProcessState(); }

    // Makes a slider that stops at whole numbers only, as the sensitivity steps of 1 expect. The
    // slider belongs to the object made by box, and the caller gets just a reference.
    ui::Slider& slider(float min, float max) {
        auto& made = box("Slider", {{0, 0}, {200, 40}}).add<ui::Slider>();
        made.setRange(min, max);
        made.setWholeNumbers(true);
        return made;
    }

    // Declaration order matters for these three members: the store needs the folder's path and the
    // provider needs the store. Destruction runs in reverse, so the folder goes last, after its
    // users.
    core::TemporaryFolder folder;
    storage::StoredSettings stored{folder.path()};
    core::Provided<storage::StoredSettings> providedSettings{stored};
};

TEST_F(Settings, TheLevelArrowsWrapAroundAndApplyAtOnce) {
    render::Graphics& graphics = world.addSystem<render::Graphics>();
    // Anti-aliasing: the right arrow at X8 gives Off, the left at Off gives X8.
    EXPECT_EQ(SwitcherWithArrows_AntialisingQualitySettings::right(4), 1);
    EXPECT_EQ(SwitcherWithArrows_AntialisingQualitySettings::left(1), 4);
    // The arrows count levels from 1 to 4, while the stored mode counts from 0. Level 4 therefore
    // returns 3 and sets 8 samples, and level 1, reached by wrapping right from 4, returns 0 and
    // sets none.
    EXPECT_EQ(SettingsMenuController::chooseAntiAliasing(&graphics, 4), 3);
    EXPECT_EQ(graphics.antiAliasing(), 8);
    EXPECT_EQ(
        SettingsMenuController::chooseAntiAliasing(&graphics, SwitcherWithArrows_AntialisingQualitySettings::right(4)),
        0);
    EXPECT_EQ(graphics.antiAliasing(), 0);
    EXPECT_EQ(GlobalVars.antialiasingSettings, state::AntialiasingSettingsModes::Off);
    // A stored value outside the levels starts at Off, and its label still names it.
    EXPECT_EQ(SwitcherWithArrows_AntialisingQualitySettings::qualityToInt(7), 1);
    EXPECT_EQ(SwitcherWithArrows_AntialisingQualitySettings::label(7), "Antialising: 7");
    EXPECT_EQ(SwitcherWithArrows_AntialisingQualitySettings::label(2), "Antialising: X4");

    // Texture quality: left at Low gives Ultra (no halving), right at Ultra gives Low (three halvings).
    EXPECT_EQ(SwitcherWithArrows_TextureQualitySettings::left(3), 0);
    EXPECT_EQ(SwitcherWithArrows_TextureQualitySettings::right(0), 3);
    // Texture levels run from 0 for Ultra to 3 for Low, the opposite way to the stored mode. Level
    // 3 returns 0, which is Low, and drops three mip levels, so a texture keeps an eighth of its
    // width and height.
    EXPECT_EQ(SettingsMenuController::chooseTextureQuality(&graphics, 3), 0);
    EXPECT_EQ(graphics.droppedMipLevels(), 3);
    EXPECT_EQ(GlobalVars.qualitySettings, state::QualitySettingsModes::Low);
    EXPECT_EQ(SwitcherWithArrows_TextureQualitySettings::qualityToInt(9), 0);
    EXPECT_EQ(SwitcherWithArrows_TextureQualitySettings::label(9), "Texture Quality: 9");

    // The arrows on a screen start at the stored level without applying it, then step, store and apply.
    GlobalVars.antialiasingSettings = state::AntialiasingSettingsModes::X8;
    scene::Object& row = world.create("Antialiasing");
    auto& label = row.add<ui::Text>();
    auto& arrows = row.addConfigured<SwitcherWithArrows_AntialisingQualitySettings>(
        [&](SwitcherWithArrows_AntialisingQualitySettings& s) { s.labelTextField = label; });
    // The stored mode was set to X8 directly, while the graphics still hold the 0 of the earlier
    // Off. Had starting applied the stored level, the check below would read 8 instead of 0.
    runFrames(1);
    EXPECT_EQ(label.text(), "Antialising: X8");
    EXPECT_EQ(graphics.antiAliasing(), 0) << "starting applies nothing";
    arrows.rightButtonClicked();
    EXPECT_EQ(label.text(), "Antialising: Off");
    EXPECT_EQ(GlobalVars.antialiasingSettings, state::AntialiasingSettingsModes::Off);
    arrows.leftButtonClicked();
    EXPECT_EQ(graphics.antiAliasing(), 8);

    auto& menu = world.create("Menu").add<SettingsMenuController>();
    menu.toggleTheCapFPS(true);
    EXPECT_EQ(graphics.targetFrameRate(), 30);
    // Checked while the cap is on, because a stray return to the uncapped 60 would show here. With
    // the cap off it would go unnoticed.
    menu.toggleTheEffects(false);
    EXPECT_EQ(graphics.targetFrameRate(), 30) << "effects change no frame rate";
    menu.toggleTheCapFPS(false);
    EXPECT_EQ(graphics.targetFrameRate(), 60);
    menu.toggleTheSound(false);
    EXPECT_EQ(audio::AudioListener::volume(), 0);
    menu.toggleTheSound(true);
    EXPECT_EQ(audio::AudioListener::volume(), 1);
    // The toggles change the running game and leave the store alone. Saving is a separate step,
    // unlike in the layout editor, whose SaveControls writes to the store as well.
    EXPECT_FALSE(stored.has("isSoundActivated")) << "the screen never saves by itself";
}

TEST_F(Settings, SlidersReadAndWriteTheirFields) {
    struct Case {
        SenseSliderType type;
        float slider;
        std::string text;
    };
    GlobalVars.autoAimSensitivityValue = 0.57f;
    EXPECT_EQ(GetSetGlobalVars::sliderValueFor(SenseSliderType::screenScale, GlobalVars), 10);
    // The slider holds tenths, so 0.57 becomes 5.7 and is cut to 5, where rounding would give 6.
    EXPECT_EQ(GetSetGlobalVars::sliderValueFor(SenseSliderType::autoAim, GlobalVars), 5) << "truncated";
    EXPECT_FALSE(GetSetGlobalVars::sliderValueFor(SenseSliderType::senseZoom, GlobalVars));
    GetSetGlobalVars::storeSliderValue(SenseSliderType::screenScale, 8, GlobalVars);
    EXPECT_EQ(GlobalVars.screenScalePercentSelected, 80);
    // Sensitivities are shown as they are with two decimals. Screen scale and auto aim are shown
    // as whole percentages, ten for each slider step, so a slider at 5 reads 50.
    for (const Case& c : {Case{SenseSliderType::senseX, 50, "50.00"}, Case{SenseSliderType::senseX, 7.5f, "7.50"},
                          Case{SenseSliderType::screenScale, 10, "100"}, Case{SenseSliderType::autoAim, 5, "50"},
                          Case{SenseSliderType::autoAim, 0, "0"}})
        EXPECT_EQ(GetSetGlobalVars::valueText(c.type, c.slider), c.text);

    // The look pad turns twice as far at twice the sensitivity, and vertically by the share of the two.
    first_person::TouchLookArea pad;
    GlobalVars.sensitivityLookValue = 100;
    GlobalVars.sensitivityLookValue_Y = 50;
    GlobalVars.sensitivityLookValue_Zoom_X = 12;
    GlobalVars.sensitivityLookValue_Zoom_Y = -3;
    GetSetGlobalVars::applyLookSensitivity(pad, GlobalVars);
    EXPECT_FLOAT_EQ(pad.lookSensitivityValue, 100);
    EXPECT_FLOAT_EQ(pad.lookSensitivityValue_Y, 50);
    EXPECT_FLOAT_EQ(pad.lookSensitivityValue_Zoom_X, 12);
    EXPECT_FLOAT_EQ(pad.lookSensitivityValue_Zoom_Y, 0) << "a broken stored value never turns the look backwards";
}

TEST_F(Settings, AHeldButtonStepsInOneChainThatEndsWithTheScreen) {
    ui::Slider& control = slider(0, 1000);
    auto& binding = control.object().addConfigured<GetSetGlobalVars>([&](GetSetGlobalVars& b) {
        b.slider = control;
        b.SliderType = SenseSliderType::senseX;
    });
    // This subscription carries a moved slider on to GlobalVars, which is where the checks below
    // look for the steps.
    control.onValueChanged.subscribe(&binding, [&binding](float) { binding.setGlobalSensitivityValue(); });
    EXPECT_FLOAT_EQ(control.value(), 50);

    // Delays 0.2, 0.18, 0.16 ...: after the first step at once, 0.54 s brings three more.
    binding.startStopIncrease(true);
    EXPECT_FLOAT_EQ(GlobalVars.sensitivityLookValue, 51);
    // The steps after the first fall at 0.20, 0.38 and 0.54 s, and the next is due at 0.68 s.
    // Waiting 0.55 s thus sees three of them, from 51 to 54.
    wait(0.55f);
    EXPECT_FLOAT_EQ(GlobalVars.sensitivityLookValue, 54);

    // A quick release and press: one chain at the starting pace, not two at once.
    binding.startStopIncrease(false);
    binding.startStopIncrease(true);
    EXPECT_FLOAT_EQ(GlobalVars.sensitivityLookValue, 55);
    // The new chain takes its second step 0.2 s after the press. The released chain had a step due
    // about 0.13 s after the release, so if it had survived, the value would be 57 here and not
    // 56.
    wait(0.21f);
    EXPECT_FLOAT_EQ(GlobalVars.sensitivityLookValue, 56);

    // The screen closes with the button still held: nothing steps on.
    control.object().setActive(false);
    // Two seconds is far longer than the longest delay of 0.2 s, so a chain that outlived the
    // screen would certainly have stepped.
    wait(2);
    EXPECT_FLOAT_EQ(GlobalVars.sensitivityLookValue, 56);
    EXPECT_FALSE(binding.isIncreaseStarted);
    // Taking 0.02 s off at each step would bring the delay below zero well before step 20, so it
    // stops shrinking at 0.02 s.
    EXPECT_FLOAT_EQ(GetSetGlobalVars::stepDelay(20), 0.02f);
}

// Builds the layout editor screen: one panel with a size and an alpha slider, an object for each
// entry of the touch layout, and the editor that holds them all. The sliders are shared, so they
// act on whichever button was last tapped through showSliderForResize.
class LayoutEditor : public Settings {
protected:
    LayoutEditor() {
        auto& panel = box("Panel", {{0, 600}, {400, 700}});
        sizeSlider = &box("Size", {{0, 0}, {200, 40}}, &panel).add<ui::Slider>();
        sizeSlider->setRange(TouchLayout::kSmallestSize, TouchLayout::kLargestSize);
        alphaSlider = &box("Alpha", {{0, 40}, {200, 80}}, &panel).add<ui::Slider>();
        alphaSlider->setRange(TouchLayout::kFaintestAlpha, 1);
        sliders = &panel.addConfigured<ButtonSizeSliders>([&](ButtonSizeSliders& s) {
            s.sizeSlider = *sizeSlider;
            s.alphaSlider = *alphaSlider;
        });
        // The array follows the order of TouchLayout::buttons(), and the editor matches buttons to
        // their specs by position. Index 1 is the secondary attack, which a test below relies on.
        std::array<core::Handle<ui::RectTransform>, TouchLayout::kButtonCount> buttons;
        for (std::size_t i = 0; i < TouchLayout::kButtonCount; ++i) {
            const TouchButtonSpec& spec = TouchLayout::buttons()[i];
            scene::Object& button = box(spec.name, {{0, 0}, {10, 10}});
            buttons[i] = *button.get<ui::RectTransform>();
            // Only an entry with a kind can be resized. The others get an object to be placed but
            // no resize controller, so resize() must not be called with their names.
            if (spec.kind)
                button.addConfigured<ResizeUIButtonsController>([&](ResizeUIButtonsController& r) {
                    r.theTypeOfTheButton = static_cast<int>(*spec.kind);
                    r.sliders = *sliders;
                });
        }
        editor = &world.create("Editor").addConfigured<ReorderShooterControls>(
            [&](ReorderShooterControls& r) { r.buttons = buttons; });
        runFrames(1);
    }

    // Both lookups dereference their result without a check, so the name must be one from the
    // touch layout, and for resize() one whose entry has a kind.
    scene::Object& button(std::string_view name) { return *world.findByName(name); }
    ResizeUIButtonsController& resize(std::string_view name) { return *button(name).get<ResizeUIButtonsController>(); }

    ui::Slider* sizeSlider = nullptr;
    ui::Slider* alphaSlider = nullptr;
    ButtonSizeSliders* sliders = nullptr;
    ReorderShooterControls* editor = nullptr;
};

TEST_F(LayoutEditor, TheSlidersServeTheTappedButtonAndAResetHolds) {
    resize("jumpButton").showSliderForResize();
    // Moving the sliders acts at once on the tapped button: size becomes its scale and alpha its
    // transparency. Nothing has to be confirmed first.
    sizeSlider->setValue(1.6f);
    alphaSlider->setValue(0.4f);
    EXPECT_FLOAT_EQ(button("jumpButton").localScale().x, 1.6f);
    EXPECT_FLOAT_EQ(ReorderShooterControls::alphaOf(button("jumpButton")), 0.4f);

    // A second button brings its own stored size; the first comes back with its last slider values.
    resize("attackButton_secondary").showSliderForResize();
    // Setting the sliders for the new button must not count as a drag of the old one. Otherwise
    // jumpButton would take over 0.5, and the return to it below would not find 1.6.
    EXPECT_FLOAT_EQ(sizeSlider->value(), 0.5f);
    resize("jumpButton").showSliderForResize();
    EXPECT_FLOAT_EQ(sizeSlider->value(), 1.6f);

    // After a reset a tap finds the default, and the button keeps it.
    editor->ResetControls();
    // The sliders were serving this button at 1.6 and 0.4 when the reset came. Those remembered
    // values have to go as well, or this tap would bring them back and undo the reset.
    resize("jumpButton").showSliderForResize();
    EXPECT_FLOAT_EQ(sizeSlider->value(), 1);
    EXPECT_FLOAT_EQ(alphaSlider->value(), 1);
    EXPECT_FLOAT_EQ(button("jumpButton").localScale().x, 1);
    EXPECT_FLOAT_EQ(ReorderShooterControls::alphaOf(button("jumpButton")), 1);

    // Save writes the editor's objects: the moved button, the default sizes, and no change to the crosshair.
    button("jumpButton").get<ui::RectTransform>()->setAnchoredPosition({-600, 120});
    GlobalVars.crosshairButtonAlpha = 0.3f;
    editor->SaveControls();
    EXPECT_EQ(GlobalVars.jumpButtonPosition, (core::Vec2{-600, 120}));
    EXPECT_FLOAT_EQ(GlobalVars.jumpButtonSize, 1);
    // Defaults differ by button: after the reset the secondary attack is at 0.5, while jumpButton
    // is at 1.
    EXPECT_FLOAT_EQ(GlobalVars.attack_secondary_ButtonSize, 0.5f);
    EXPECT_FLOAT_EQ(GlobalVars.crosshairButtonAlpha, 0.3f);
    EXPECT_EQ(GlobalVars.runButtonPosition, (core::Vec2{77, 150}));
    EXPECT_TRUE(stored.has("jumpButtonSize")) << "the editor's save saves the game";
}

TEST_F(LayoutEditor, StoredValuesThatAreNotFiniteBecomeTheDefaults) {
    GlobalVars.attackButtonPosition = {std::nanf(""), 3};
    GlobalVars.reloadButtonSize = INFINITY;
    GlobalVars.zoomButtonAlpha = -INFINITY;
    GlobalVars.crosshairButtonAlpha = std::nanf("");
    // ReorderControls repairs the stored values as well as placing the buttons. A position is
    // replaced as a whole: attackButton has a usable y of 3, yet ends at (-327, 219) and not
    // (-327, 3).
    editor->ReorderControls();
    EXPECT_EQ(GlobalVars.attackButtonPosition, (core::Vec2{-327, 219}));
    EXPECT_FLOAT_EQ(GlobalVars.reloadButtonSize, 1);
    EXPECT_FLOAT_EQ(GlobalVars.zoomButtonAlpha, 1);
    EXPECT_FLOAT_EQ(GlobalVars.crosshairButtonAlpha, 1);
    EXPECT_EQ(button("attackButton").get<ui::RectTransform>()->anchoredPosition(), (core::Vec2{-327, 219}));
    // With the secondary attack switched off it is hidden but still placed.
    GlobalVars.useAttackSecondaryButton = false;
    GlobalVars.attackButton_secondary_Position = {200, 10};
    editor->ReorderControls();
    ui::RectTransform& secondary = *editor->buttons[1];
    EXPECT_FALSE(secondary.object().isActiveSelf());
    EXPECT_EQ(secondary.anchoredPosition(), (core::Vec2{200, 10}));
}

TEST_F(Settings, TheCrosshairEditorWorksOnACopyUntilSaved) {
    // A stored style outside the catalogue is the first style.
    GlobalVars.crosshairStyleChoosed = 99;
    // The catalogue is read through a bounded index, so 99 and -1 both lead to style 0. The next
    // check compares addresses, which shows that it is the same entry and not a look-alike.
    EXPECT_EQ(CrosshairSettings::fromStored(GlobalVars).style, 0);
    EXPECT_EQ(&CrosshairStyles::at(-1), &CrosshairStyles::at(0));
    EXPECT_GE(CrosshairStyles::all().size(), 6u);

    // The gap moves the diagonals on both axes and leaves the centre in place.
    CrosshairSettings wide;
    wide.style = 4;
    const auto before = CrosshairStyles::layout(wide);
    wide.gap = 5;
    const auto after = CrosshairStyles::layout(wide);
    // An assertion that ends the test, because the loop below indexes both layouts with one
    // counter.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const core::Vec2 moved = after[i].position - before[i].position;
        // Each diagonal moves away in its own direction, such as (-5, 5), so the absolute value
        // lets one expectation serve all corners. The centre has to be told apart by its element,
        // since it must not move.
        if (before[i].element == CrosshairElement::Center)
            EXPECT_EQ(moved, (core::Vec2{0, 0}));
        else
            EXPECT_EQ(glm::abs(moved), (core::Vec2{5, 5}));
    }

    // Style 2 differs from the style 0 that a reset gives and from the 5 chosen later. The checks
    // can thus tell a kept value from a reset one and from a saved one.
    GlobalVars.crosshairStyleChoosed = 2;
    auto& list = box("Cards", {{0, 0}, {400, 100}});
    auto& editor = world.create("Editor").addConfigured<CrosshairOptionsSetter>([&](CrosshairOptionsSetter& e) {
        e.crosshairStyleScrollInst = list;
        // The editor leaves making a card to its owner and passes the parent and the style index.
        // Cards must become children of that parent, because the count below is taken from the
        // list.
        e.makeCard = [this](scene::Object& parent, int style) -> CrosshairStyleCardController& {
            return world.create("Card" + std::to_string(style), &parent).add<CrosshairStyleCardController>();
        };
    });
    EXPECT_EQ(editor.CrosshairStyleCardsList.size(), CrosshairStyles::all().size());
    EXPECT_TRUE(editor.CrosshairStyleCardsList[2]->_isSelected);
    editor.object().setActive(false);
    runFrames(1);
    editor.object().setActive(true);
    runFrames(1);
    EXPECT_EQ(list.childCount(), CrosshairStyles::all().size()) << "one card per style after a second opening";

    // Choosing a style or colour changes only the working copy. GlobalVars stays at 2 through the
    // edit and the reset, and takes 5 only when saveCrosshairOptions runs.
    editor.crosshairStyleSelected(5);
    editor.setColorOfCrosshair({1, 0, 0, 0.5f});
    editor.resetCrosshairOptions();
    EXPECT_EQ(editor.working.style, 0);
    EXPECT_EQ(GlobalVars.crosshairStyleChoosed, 2) << "a reset stores nothing";
    editor.crosshairStyleSelected(5);
    editor.setColorOfCrosshair({1, 0, 0, 0.5f});
    editor.saveCrosshairOptions();
    EXPECT_EQ(GlobalVars.crosshairStyleChoosed, 5);
    EXPECT_FLOAT_EQ(GlobalVars.crosshairColor.a, 0.5f) << "transparency is kept";
}

TEST_F(Settings, NamesAreOneBoundedLineAndEveryChangeCounts) {
    using V = PlayerNameRules::Verdict;
    // Surrounding spaces are cut before counting, so "  ab  " has 2 characters and is too short,
    // while " abc " has 3 and passes. Length counts characters and not bytes: the long Cyrillic
    // name takes more bytes than the rejected 21 Latin letters, yet is accepted.
    const std::pair<std::string_view, V> cases[] = {{"ab", V::TooShort},
                                                    {"  ab  ", V::TooShort},
                                                    {" abc ", V::Accepted},
                                                    {"abc/def", V::Invalid},
                                                    {"a<b", V::Invalid},
                                                    {"x\\y\\z", V::Invalid},
                                                    {"Ива", V::Accepted},
                                                    {"名前です", V::Accepted},
                                                    {"two\nlines", V::Invalid},
                                                    {"abcdefghijklmnopqrstu", V::TooLong},
                                                    {"Жжжжжжжжжжжжжжжжжжжж", V::Accepted}};
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(PlayerNameRules::check(name), verdict) << name;
    // An unreadable counter counts from 0.
    EXPECT_EQ(state::readScrambledCount<state::Kriptirane>(PlayerNameRules::nextChangeCount("garbage")), 1);
    // The counter is stored scrambled, so the 4 is scrambled on the way in and the result
    // unscrambled before it is compared with 5.
    EXPECT_EQ(state::readScrambledCount<state::Kriptirane>(
                  PlayerNameRules::nextChangeCount(state::scrambledCount<state::Kriptirane>(4))),
              5);
}

TEST_F(Settings, TheProfileCountsWithoutReadingPastItsTables) {
    PlayerRecord none;
    EXPECT_EQ(none.ratioText(), "Flawless");
    EXPECT_EQ(none.ratioFill(), 0) << "0 of 0 fills nothing";
    // The ratio text divides the first number by the second, 3 / 2 = 1.50. The bar divides the
    // first by the third, 3 / 5 = 0.6.
    const PlayerRecord some{3, 2, 5, "N/A"};
    EXPECT_EQ(some.ratioText(), "1.50");
    EXPECT_FLOAT_EQ(some.ratioFill(), 0.6f);

    // The index is held between 1 and the last entry, so for a table of 5, level 0 gives 1 and
    // level 9 gives 4. Starting at 1 means there is an entry before it.
    EXPECT_EQ(PlayerStats::levelIndex(0, 5), 1);
    EXPECT_EQ(PlayerStats::levelIndex(9, 5), 4);
    GlobalVars.NextLevelNeededBattlePoints = {10, 20, 30};
    GlobalVars._PlayerCurrentLevel_BattlePointsSystem = 7; // Beyond the table.
    GlobalVars._PlayerCurrentBattlePoints = 70;
    const LevelProgress last = PlayerStats::battlePoints(GlobalVars);
    EXPECT_EQ(last.needed, 30);
    EXPECT_FLOAT_EQ(last.gained, 10);
    EXPECT_EQ(last.fill, 1);
    GlobalVars._PlayerCurrentLevel_BattlePointsSystem = 1;
    GlobalVars._PlayerCurrentBattlePoints = 15;
    EXPECT_FLOAT_EQ(PlayerStats::battlePoints(GlobalVars).fill, 0.25f);
    GlobalVars.NextLevelNeededBattlePoints.clear();
    EXPECT_EQ(PlayerStats::battlePoints(GlobalVars).needed, 0);

    // One entry can hold several rewards separated by question marks. Empty pieces are dropped, so
    // "?EpicKey?" gives a single reward, and an index past the table gives an empty list.
    GlobalVars.NextLevelReward = {"CommonCase?CommonKey", "RareCase", "?EpicKey?"};
    EXPECT_EQ(PlayerStats::nextLevelRewards(GlobalVars, 0), (std::vector<std::string>{"CommonCase", "CommonKey"}));
    EXPECT_EQ(PlayerStats::nextLevelRewards(GlobalVars, 1), (std::vector<std::string>{"RareCase"}));
    EXPECT_EQ(PlayerStats::nextLevelRewards(GlobalVars, 2), (std::vector<std::string>{"EpicKey"}));
    EXPECT_TRUE(PlayerStats::nextLevelRewards(GlobalVars, 3).empty());
}

TEST_F(Settings, TheBenchmarkPicksTheFasterOfTiedBuckets) {
    // The counts are passed from the slowest bucket to the fastest, while the result counts from 0
    // for the fastest. Here Low and Medium tie at 10 and Medium, 2, wins; below, the third count
    // is the largest and gives High, 1.
    EXPECT_EQ(AutoSetGraphicsLevel::chooseBucket(10, 10, 2, 2), 2) << "Medium";
    EXPECT_EQ(AutoSetGraphicsLevel::chooseBucket(0, 0, 480, 0), 1);
    EXPECT_EQ(AutoSetGraphicsLevel::intToQuality(1), 2);
    // A number outside the levels becomes Ultra in both directions: 3 as a stored mode, 0 as a
    // level.
    EXPECT_EQ(AutoSetGraphicsLevel::intToQuality(7), 3);
    EXPECT_EQ(AutoSetGraphicsLevel::qualityToInt(7), 0);

    // 8 s at a steady 45 frames a second: High, and one halving of the textures.
    render::Graphics& graphics = world.addSystem<render::Graphics>();
    auto& bench = world.create("Bench").add<AutoSetGraphicsLevel>();
    // Frame times are fed in by hand, so the speed of the machine running the test has no
    // influence on the level chosen.
    for (int frame = 0; frame < 8 * 45; ++frame)
        bench.count(1.0f / 45);
    bench.setGraphics();
    EXPECT_EQ(bench.currentQualityNum, 1);
    EXPECT_EQ(GlobalVars.qualitySettings, state::QualitySettingsModes::High);
    EXPECT_EQ(graphics.droppedMipLevels(), 1);
    EXPECT_EQ(AutoSetGraphicsLevel::labelText(0.02f), "20.0 ms (50 fps)");
}

} // namespace

namespace {

TEST(PlayerStatsList, RowsGroupTheirNumbersAndANewPlayerIsFlawless) {
    state::Statistics stats;
    const std::vector<std::string> fresh = settings::PlayerStatsMenuController_OLD::singlePlayerRows(stats);
    // The checks below index into the rows, so a wrong count ends the test here.
    ASSERT_EQ(fresh.size(), 17u);
    EXPECT_EQ(fresh[6], "<color=#fff04a>Kills/Deaths Ratio: Flawless</color>");
    EXPECT_EQ(settings::PlayerStatsMenuController_OLD::onlineRows(stats).size(), 15u);
    stats.TerroristsKilled.raw() = 1234;
    stats.CounterTerroristsKilled.raw() = 1;
    stats.DeathsAsTerrorist.raw() = 823;
    const std::vector<std::string> rows = settings::PlayerStatsMenuController_OLD::singlePlayerRows(stats);
    EXPECT_EQ(rows[0], "<color=#ff4a4a>Terrorists Killed: 1,234</color>");
    // Kills of both sides are added before dividing: (1234 + 1) / 823 = 1.5006075. Trailing zeros
    // are dropped, so 3 / 2 reads 1.5 here, where the profile's ratio text shows 1.50.
    EXPECT_EQ(rows[6], "<color=#fff04a>Kills/Deaths Ratio: 1.5006075</color>");
    EXPECT_EQ(settings::PlayerStatsMenuController_OLD::ratioRow(3, 2),
              "<color=#fff04a>Kills/Deaths Ratio: 1.5</color>");

    state::Blackboard vars;
    EXPECT_EQ(settings::PlayerStatsMenuController_OLD::experience(vars).fill, 0) << "no table, no bar";
    // Level 0 reads entry 1 of each table: 100 experience needed and 500 gold, so 50 points fill
    // half the bar. Entry 0 would have given a need of 0 to divide by. The diamond table was left
    // empty, so its prize is 0.
    vars.NextLevelNeededExperience = {0, 100, 300};
    vars.NextLevelGoldPrize = {0, 500};
    vars.PlayerCurrentLevel = 0;
    vars.PlayerCurrentExperience = 50;
    const auto shown = settings::PlayerStatsMenuController_OLD::experience(vars);
    EXPECT_EQ(shown.text, "Experience: 50 / 100");
    EXPECT_FLOAT_EQ(shown.fill, 0.5f);
    EXPECT_EQ(shown.gold, 500);
    EXPECT_EQ(shown.diamonds, 0) << "a shorter prize table gives nothing rather than reading past it";
}

} // namespace
