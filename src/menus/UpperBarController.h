#pragma once

#include "menus/LoadingComponent.h"
#include "platform/ui/Canvas.h"

#include <string>
#include <vector>

// The main menu's top bar: it opens its popups by name (at most one at a time, remembered by the name it was opened
// with) and changes scenes through the loader behind a black mask. Store popups need the internet flag. While a
// blueprint reel spins, a scene change waits for the player's answer in the leave warning.
namespace menus {

// What the top bar asks of the blueprint reel.
class ReelSpinState {
public:
    virtual ~ReelSpinState() = default;
    virtual bool theReelIsSpinning() const = 0;
};

class UpperBarController : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> popUpMenusArr; // Found by a substring of their names.
    core::Handle<scene::Object> greenPointerLight;          // Shown while no popup of the bar is open.
    std::string lastMenuOpenedName;
    core::Handle<LoadingComponent> LoadingComponentInst;
    core::Handle<scene::Object> TransitionBlackMaskInst;
    ReelSpinState* SlotMachineReelInst = nullptr; // Set only in a scene with a reel, which outlives the bar.
    core::Handle<scene::Object> LeaveMessageContInst;
    std::string sceneToChange;
    core::Handle<ui::Canvas> barCanvas;

    // The object name of the blueprint menu's leave warning.
    static constexpr std::string_view kLeaveMessageName = "BlueprintsMenu_LeaveMessage";
    static constexpr int kSortWithPopup = 5, kSortAlone = 1;

    void openPopUpMenu(std::string_view nameOfMenu);
    void closePopUpMenu();
    void changeScene(std::string_view sceneName);
    void changeSceneAnyway();

protected:
    void onStart() override;

private:
    scene::Routine findLeaveMessage();
    scene::Object* popupNamed(std::string_view part) const;
    void loadBehindMask(std::string_view sceneName);
};

} // namespace menus
