// The shared fade, the wallet's count and the localized texts, against the numbers that players see.
#include "localization/ChooseLanguageMenuController.h"
#include "localization/LocalizationDataDictionary.h"
#include "localization/LocalizeTextField.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "menus/UpdateTextValueFromGlobalVars.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/storage/StoredSettings.h"
#include "state/GlobalVars.h"
#include "support/UiTest.h"

namespace {

using state::GlobalVars;

// The members are built before the constructor's body and in the order they stand: the settings
// need the folder, and the provider needs the settings. They go in the reverse order, after the
// destructor's body has cleared the process state, so neither is left pointing at something gone.
class Shell : public support::UiTest {
protected:
    Shell() {
        // Process state and GlobalVars outlive a single test, so a language or balance set by an
        // earlier one is cleared before the text table gets its first frame.
        core::resetProcessState();
        GlobalVars.reset();
        world.create("Table").add<localization::LocalizationDataDictionary>();
        runFrames(1);
    }
    ~Shell() override { core::resetProcessState(); }

    core::TemporaryFolder folder;
    storage::StoredSettings settings{folder.path()};
    core::Provided<storage::StoredSettings> providedSettings{settings};

    // Counts the notices of a finished fade. The signal belongs to the class and not to one popup,
    // so a fade anywhere in the process would raise the count.
    struct Listener : core::Tracked {
        int heard = 0;
        void finished() { ++heard; }
    } listener;
};

TEST_F(Shell, AFadeHoldsItsTargetForATenthBeforeItNotifies) {
    scene::Object& popup = world.create("Popup", canvas);
    auto& group = popup.add<ui::CanvasGroup>();
    menus::FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.subscribe(&listener, &Listener::finished);
    group.setAlpha(0);
    // The image serves as the host of the routine, while the fade changes the group that is passed
    // in.
    popup.add<ui::Image>().startRoutine(menus::FadeAlphaCanvasGroup::alphaFadeTo(group, 1, 0.3f));
    runFrames(18); // 0.3 s
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_EQ(listener.heard, 0);
    // Two more frames add 0.033 s, just over a tenth of the fade's 0.3 s. The target is thus seen
    // at full alpha before the notice comes.
    runFrames(2); // 0.333 s
    EXPECT_EQ(listener.heard, 1);
    // The last argument makes this fade silent: the alpha still reaches 0, but the count stays at
    // the 1 of the first fade.
    popup.get<ui::Image>()->startRoutine(menus::FadeAlphaCanvasGroup::alphaFadeTo(group, 0, 0.3f, {}, {}, true));
    runFrames(30);
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_EQ(listener.heard, 1) << "a silent fade completes nobody's closing";
}

TEST_F(Shell, TheWalletCountsUnevenlyToTheNewBalance) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // The numbers may step back, as from 1023 to 1022, and the falling case mirrors the rising one
    // around 1000: 1015 against 985. A change of 10 is back at 1000 for its last four samples and
    // reaches 1010 after them.
    const std::vector<Case> cases{
        {1000, 1100, {1000, 1007, 1015, 1023, 1022, 1027, 1033, 1038, 1056, 1063, 1070, 1077}},
        {1000, 900, {1000, 993, 985, 977, 978, 973, 967, 962, 944, 937, 930, 923}},
        {1000, 1010, {1000, 1000, 1001, 1002, 1002, 1002, 1003, 1003, 1000, 1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        // The 120 frames let a count towards the starting balance run out, so the case begins from
        // a settled text.
        GlobalVars.goldCurrencyCurrent = c.from;
        scene::Object& object = world.create("Gold", canvas);
        auto& text = object.add<ui::Text>();
        object.add<menus::UpdateTextValueFromGlobalVars>();
        runFrames(120);
        ASSERT_EQ(text.text(), core::grouped(c.from));
        GlobalVars.goldCurrencyCurrent = c.to;
        // The counter sees the change in the next frame, and each step's value is on its text a frame later.
        runFrames(2);
        std::vector<int> shown;
        for (int step = 0; step < 12; ++step) {
            runFrames(6);
            std::string digits;
            // Keeping the digits drops the grouping mark, so the number can be parsed. It has to
            // be the plain text: the digits of the colour code #43d40a would otherwise join the
            // amount.
            std::ranges::copy_if(text.plainText(), std::back_inserter(digits), [](char c) { return std::isdigit(c); });
            shown.push_back(std::stoi(digits));
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
        EXPECT_TRUE(core::contains(text.text(), c.to > c.from ? "#43d40a" : "red"));
        // The text must then equal the bare grouped number, which also proves that the colour is
        // gone.
        runFrames(30);
        EXPECT_EQ(text.text(), core::grouped(c.to));
        // Removed at once, so that the next case's change of gold meets a single counter.
        object.destroyNow();
    }
}

TEST_F(Shell, DynamicTextsAreTranslatedEachTimeCodeSetsThem) {
    GlobalVars.languageChoosed = state::LanguagesAvailable::Russian;
    scene::Object& fixedObject = world.create("Fixed", canvas);
    auto& fixed = fixedObject.add<ui::Text>();
    fixed.setText("SETTINGS");
    fixedObject.add<localization::LocalizeTextField>();
    scene::Object& dynamicObject = world.create("Dynamic", canvas);
    auto& dynamic = dynamicObject.add<ui::Text>();
    dynamicObject.add<localization::LocalizeDynamicTextField>();
    runFrames(1);
    EXPECT_EQ(fixed.text(), "НАСТРОЙКИ");
    EXPECT_EQ(dynamic.text(), "");
    // The second NEW, after an empty text, shows that translation is repeated and not done once
    // per object. Player123 has no translation and stays as it was set.
    for (const std::string_view set : {"NEW", "", "NEW", "Player123"}) {
        dynamic.setText(set);
        fixed.setText("NEW");
        runFrames(1);
        EXPECT_EQ(dynamic.text(), set == "NEW" ? "НОВЫЙ" : set);
        EXPECT_EQ(fixed.text(), "NEW") << "a fixed text is translated once";
    }
}

TEST_F(Shell, TheChooserTakesExactCodesAndAlwaysGoesOn) {
    int menus = 0;
    // Stands in for the real menu and counts how often it is built; the loading popup's template
    // can be empty, as nothing looks inside it.
    world.registry().addScene("MainMenu", [&menus](scene::World&) { ++menus; });
    world.registry().addTemplate("Prefabs/LoadingScenePopUp", [](scene::Object&) {});
    auto& chooser = world.create("Chooser").add<localization::ChooseLanguageMenuController>();
    chooser.chooseLanguage("TU");
    EXPECT_EQ(GlobalVars.languageChoosed, state::LanguagesAvailable::Turkish);
    EXPECT_TRUE(GlobalVars.isLanguageChoosed);
    runFrames(12);
    EXPECT_EQ(menus, 0) << "0.3 s after the tap";
    runFrames(8);
    EXPECT_EQ(menus, 1);
    auto& again = world.create("Chooser").add<localization::ChooseLanguageMenuController>();
    // None of these is an exact code: Turkish is TU and not TR, and lower case does not match. The
    // earlier choice must survive them.
    for (const std::string_view code : {"TR", "en", ""})
        again.chooseLanguage(code);
    EXPECT_EQ(GlobalVars.languageChoosed, state::LanguagesAvailable::Turkish);
    EXPECT_EQ(localization::ChooseLanguageMenuController::languageOfCode("IN"), state::LanguagesAvailable::Indian);
}

} // namespace
