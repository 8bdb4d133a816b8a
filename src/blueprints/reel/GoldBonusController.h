#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <string_view>

// The popup that hands out a one-time gold bonus as the reel's screen opens: it shows its message, adds the bonus to
// the gold and saves. It survives scene loads until its close button destroys it.
namespace blueprints::reel {

class GoldBonusController : public scene::Behaviour {
public:
    core::Handle<ui::Text> bonusMessage;

    void showGoldBonusPopUp(std::string_view message, int bonusVal);
    void closeButtonClicked();

protected:
    void onCreate() override;
};

// Adds gold and saves; for a control that passes the amount.
class GiveMoney : public scene::Behaviour {
public:
    void giveMeMoney(int val);
};

} // namespace blueprints::reel
