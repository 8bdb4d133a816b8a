#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <vector>

// A wallet counter on a text: it follows one balance of the game state every frame and, when it changes, counts from
// the old value to the new one in steps of 0.1 s over 1.3 s, green for a gain and red for a loss, restarting the
// animation of its objects; then it shows the balance again. The count is uneven by design: three phases of
// whole-number steps that slow down and speed up. A counter shown for the first time counts up from 0.
namespace menus {

enum class GlobalVarsName { goldCurrencyCurrent = 0, reelSpinNum = 1, diamondCurrencyCurrent = 2 };

class UpdateTextValueFromGlobalVars : public scene::Behaviour {
public:
    GlobalVarsName nameOfTheGlobalVar = GlobalVarsName::goldCurrencyCurrent;
    bool formatAsCurrency = true;
    std::vector<core::Handle<scene::Object>> animObjects;
    float secondsToIterateCounter = 1.3f;
    float invokeIterationAfterSeconds = 0.1f;

    static constexpr float kAnimationDelay = 0.3f;

    void iterateCurrency();
    void iterateReelSpinNum();
    void activateAnimObjects();

protected:
    void onStart() override;
    void onUpdate() override { getGlobalVarValue(); }

private:
    void getGlobalVarValue();
    std::string format(int value) const;
    int stepCount() const;

    core::Handle<ui::Text> TextComponent;
    int old_ = 0;
    int iterated_ = 0;
    int difference_ = 0;
    int step_ = 0;
    bool counting_ = false;
};

} // namespace menus
