#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "settings/TouchLayout.h"

#include <array>
#include <functional>

// Places touch buttons by the stored layout. On the match HUD it applies the layout whenever the HUD is enabled; in
// the layout editor it does the same to the editor's copy of the buttons and adds the editor's reset, save and close.
// Buttons are given by their index in `TouchLayout::buttons()`; a missing one is skipped.
namespace settings {

class ResizeUIButtonsController;

class ReorderShooterControls : public scene::Behaviour {
public:
    std::array<core::Handle<ui::RectTransform>, TouchLayout::kButtonCount> buttons;
    core::Handle<ui::Toggle> movementJoystickToggle;
    core::Handle<scene::Object> adjustConstrollsHolder;
    std::function<void()> openSettingsMenu; // In a match, where closing the editor leads back to.
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;

    void ReorderControls();
    void ResetControls();
    // Every editable object hands its size and alpha to the blackboard first, then the layout is read off the
    // objects and the game saved.
    void SaveControls();
    void closeAdjustControllsMenu();
    void OnFadeOutFinished();

    // Puts one button where the stored layout says: anchor and pivot from the table, position, scale and the
    // transparency of its group. The match HUD calls the same for its own buttons.
    static void applyTo(ui::RectTransform& button, const TouchButtonSpec& spec, const state::BlackboardFields& vars);
    static void setAlpha(scene::Object& button, float alpha);
    static float alphaOf(const scene::Object& button);

protected:
    void onEnable() override { ReorderControls(); }
    void onDisable() override;

private:
    void hideHolder();
};

} // namespace settings
