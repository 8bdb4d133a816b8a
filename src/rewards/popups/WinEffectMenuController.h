#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Vocabulary.h"

#include <array>
#include <string>
#include <vector>

// The reveal of a reward that the giver has already granted: light and dark rays in the reward's tier colours turn
// behind its message, with a sting, and for cases and keys a second popup shows the 3D model of what was won. The
// effect ends itself after `kShownSeconds`; the second popup ends by its buttons.
namespace rewards::popups {

struct RayColors {
    core::Color light, dark;
};

class WinEffectMenuController : public scene::Behaviour {
public:
    core::Handle<ui::Graphic> effectLine_Light, effectLine_Dark; // The rays, turning opposite ways.
    core::Handle<ui::Text> wonText;
    // By case tier, Common to Special.
    std::array<RayColors, state::kOwnedTierCount> tierRays{};
    std::string WinItemMenuPrefab, WinStickersMenuPrefab;
    std::string sting; // A recipe, played when the effect appears.

    static constexpr float kShownSeconds = 2.6f;
    static constexpr float kRaysDegreesPerSecond = 30;

    void wonWeapon(state::WeaponTier weaponTierWon, std::string_view wonTextmsg);
    void wonCase(state::CaseTier caseTierWon, int itemNum, std::string_view wonTextmsg);
    void wonCaseWithKey(state::CaseTier caseTierWon, int itemNum, std::string_view wonTextmsg);
    void wonKey(state::CaseTier caseTierWon, int itemNum, std::string_view wonTextmsg);
    void wonSticker(const std::vector<int>& stickersWonList, std::string_view wonTextmsg);
    void InAppOfferKeys(std::string_view wonTextmsg);
    void InAppOfferCasesAndKeys(std::string_view wonTextmsg);
    void OldPlayerRefundCasesAndKeys(std::string_view wonTextmsg);

    void weaponWon(state::WeaponTier tier);
    void caseWon(state::CaseTier tier);

protected:
    void onUpdate() override;

private:
    void appear(std::string_view wonTextmsg);
    template <class Popup>
    Popup* popup(const std::string& prefab);
};

} // namespace rewards::popups
