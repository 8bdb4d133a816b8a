// The touch layout on the screens a player has, from 4:3 to 21:9: on a canvas scaled as the match's HUD is, the
// defaults keep every control clear of the others and on the screen.
#include "settings/TouchLayout.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Canvas.h"
#include "settings/ReorderShooterControls.h"
#include "state/GlobalVars.h"
#include "support/UiTest.h"

#include <fmt/format.h>

namespace {

using settings::ReorderShooterControls;
using settings::TouchLayout;
using state::GlobalVars;

// Members are built from the folder up: the store opens in the folder, and the provision refers to
// the store. They are destroyed in reverse, so none outlives what it depends on.
class TouchLayoutOnScreen : public support::UiTest {
protected:
    TouchLayoutOnScreen() {
        core::resetProcessState();
        GlobalVars.reset();
        canvas->get<ui::Canvas>()->setKeepsReferenceInView(true);
        std::array<core::Handle<ui::RectTransform>, TouchLayout::kButtonCount> buttons;
        // The boxes start as one identical 10 by 10 square, so boxes that nobody moved would
        // overlap and fail the test. Their names are what onScreen looks up later, so it can be
        // asked only for a name from the button specs.
        for (std::size_t i = 0; i < TouchLayout::kButtonCount; ++i)
            buttons[i] = *box(TouchLayout::buttons()[i].name, {{0, 0}, {10, 10}}).get<ui::RectTransform>();
        layout = &world.create("Layout").addConfigured<ReorderShooterControls>(
            [&](ReorderShooterControls& r) { r.buttons = buttons; });
        runFrames(1);
    }
    ~TouchLayoutOnScreen() override { core::resetProcessState(); }

    core::Rect onScreen(std::string_view name) {
        return world.findByName(name)->get<ui::RectTransform>()->screenBounds();
    }

    core::TemporaryFolder folder;
    storage::StoredSettings stored{folder.path()};
    core::Provided<storage::StoredSettings> providedSettings{stored};
    ReorderShooterControls* layout = nullptr;
};

TEST_F(TouchLayoutOnScreen, NoTwoControlsOverlapAtTheirDefaultsOnAnyShape) {
    const auto& specs = TouchLayout::buttons();
    for (const core::IVec2& screen : {core::IVec2{1024, 768}, core::IVec2{1280, 720}, core::IVec2{2520, 1080}}) {
        application.setScreenSize(screen);
        // The canvas and layout get a frame to follow the new size before any bounds are read.
        runFrames(1);
        const core::Rect whole{{0, 0}, core::Vec2{screen}};
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const core::Rect a = onScreen(specs[i].name);
            // The cut equals the control only when the control lies wholly inside. On the 1024
            // wide screen, one reaching from x 1000 to 1040 would be cut at 1024 and differ.
            EXPECT_EQ(a.intersection(whole), a)
                << specs[i].name << " leaves the screen at " << screen.x << "x" << screen.y;
            // Starting at i + 1 tests a pair once and keeps a control from being compared with
            // itself.
            for (std::size_t j = i + 1; j < specs.size(); ++j)
                EXPECT_TRUE(a.intersection(onScreen(specs[j].name)).isEmpty())
                    << specs[i].name << " and " << specs[j].name << " overlap at " << screen.x << "x" << screen.y;
        }
    }
}

} // namespace
