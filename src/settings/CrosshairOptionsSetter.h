#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "settings/ColorPickerPanel.h"
#include "settings/CrosshairStyles.h"

#include <functional>
#include <vector>

// The crosshair editor. It works on a copy of the stored crosshair: style cards, five sliders, the dynamic toggle and
// the colour picker change the copy and redraw the live preview; only Save writes the copy to the blackboard and
// saves the game. Reset goes back to the first style and the default colour in the copy alone.
namespace settings {

class CrosshairOptionsSetter;

// One card of the style list.
class CrosshairStyleCardController : public scene::Behaviour {
public:
    core::Handle<scene::Object> crosshairSelectedMarker;
    int _crosshairStyleNum = 0;
    bool _isSelected = false;
    core::Handle<CrosshairOptionsSetter> CrosshairOptionsSetterInst;

    void createCrosshairStyleCard(int crossNum, CrosshairOptionsSetter& editor, bool isCrosshairSelected);
    void crosshairStyleSelected();
    void select();
    void deselect();
};

class CrosshairOptionsSetter : public scene::Behaviour {
public:
    core::Handle<scene::Object> preview; // Holder of the drawn crosshair.
    core::Handle<ui::Toggle> dynamicCrosshairToggle;
    core::Handle<ColorPickerPanel> colorPickerController;
    core::Handle<ui::Slider> centerElementWidthSlider, centerElementHeightSlider, outerElementsWidthSlider,
        outerElementsHeightSlider, outerElementsGapSlider;
    // The rows that hold each control, hidden for styles that they do not apply to.
    core::Handle<scene::Object> centerRows, outerRows, dynamicRow;
    core::Handle<scene::Object> crosshairStyleScrollInst;
    // Makes one card under the list; the screen decides its look.
    std::function<CrosshairStyleCardController&(scene::Object& list, int style)> makeCard;
    std::vector<core::Handle<CrosshairStyleCardController>> CrosshairStyleCardsList;

    CrosshairSettings working; // The copy being edited.

    void crosshairStyleSelected(int num);
    void centerElementWidthSliderChanged(float val);
    void centerElementHeightSliderChanged(float val);
    void outerElementsWidthSliderChanged(float val);
    void outerElementsHeightSliderChanged(float val);
    void outerElementsGapSliderChanged(float val);
    void setColorOfCrosshair(core::Color color);
    void dynamicCrosshairSetter(bool isDynamic);
    void saveCrosshairOptions();
    void resetCrosshairOptions();
    void displayAvailableOptionsForCrosshair(int styleNum);
    // Stores the working style without drawing it again.
    void changeCrosshairStyleNum(int val) { working.style = CrosshairStyles::validIndex(val); }
    // Draws the preview from the given values; the editor draws its working copy through this.
    void setUsersCrosshair(int styleChoosed, core::Color colorChoosed, float centerWidth, float centerHeight,
                           float outerWidth, float outerHeight, float outerGap);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void redraw();
    void setSliderValues();
    void createCrosshairStyleCards();
    void removeCrosshairStyleCards();
};

} // namespace settings
