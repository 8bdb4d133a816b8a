#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

#include <string_view>

// Tells the player, in their language, what went wrong with the saved progress and what is kept: once for each kind of
// trouble in a run. It stands where the player may be interrupted (the main menu, the pause), and tells what arose
// before as soon as it is shown, and what arises while it is shown at once; never over the fight. In the menus it
// tells in an alert; where `shownIn` is set (the pause, whose time stands still), in that text, shown with `panel`.
namespace menus {

class SaveTroubleNotice : public scene::Behaviour {
public:
    static constexpr std::string_view kUnsaved =
        "Your progress cannot be saved right now. Nothing is lost while the game runs: it keeps trying, and saves "
        "everything as soon as it can.";
    static constexpr std::string_view kStartedAnew =
        "Your saved progress could not be read, so the game has started anew. The old save is kept, untouched, beside "
        "the new one.";
    static constexpr std::string_view kMended =
        "Your saved progress was damaged. Everything in it that could still be read has been kept, and the damaged "
        "save is kept beside it.";

    core::Handle<ui::Text> shownIn;
    core::Handle<scene::Object> panel;

    static std::string_view textFor(storage::StoredSettings::Trouble trouble);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void tell();
};

} // namespace menus
