/*
 * Sells weapons, grenades, vests and defuse kits against the money in the player's record. A press
 * goes to the purchase for its type, which checks its own conditions first and then charges
 * through buyTheWeapon; the goods are handed over only after that succeeds. Each charge makes the
 * shared money check run over its listed buttons, since less money can put other goods out of
 * reach. Vest and kit buttons also look at their state every frame.
 */
#include "match/buy/BuyMenu.h"

#include "match/AI_DataClass_Component.h"
#include "match/GlobalFindObjects.h"
#include "match/spawn/PlayerSeat.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"

#include <cstdlib>

namespace match {
namespace {

using state::GlobalVars;

constexpr std::string_view kOwned = "(Owned)";
constexpr float kFullVest = 1.0f;
constexpr int kGrenade = 23;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

// The holder set on this component goes first; without one, the globally registered player object
// is used. Callers must expect null.
AI_DataClass* BuyMenuRepresentPlayerMoney::player() const {
    const scene::Object* holder = playerInst ? playerInst.get() : GlobalFindObjects::playerGameObjectInst.get();
    return AI_DataClass_Component::recordOf(holder);
}

void BuyMenuRepresentPlayerMoney::decreaseCurrentMoney(int weaponBuyedPrice) {
    AI_DataClass* record = player();
    if (!record) return;
    // The sign of the price does not matter: 300 and -300 both take 300. Nothing here stops the
    // balance from going below zero, so buyTheWeapon compares it with the price beforehand.
    record->setCurrentMoney(record->currentMoney() - std::abs(weaponBuyedPrice));
    if (BuyMenuControllerInst) ++BuyMenuControllerInst->weaponsBuyedNum;
}

void BuyMenuRepresentPlayerMoney::onUpdate() {
    if (const AI_DataClass* record = player(); record && currentMoneyText)
        currentMoneyText->setText(fmt::format("${}", record->currentMoney()));
}

PlayerSeat* BuyWeaponButton::seat() const {
    scene::Object* holder = BuyMenuRepresentPlayerMoneyInst && BuyMenuRepresentPlayerMoneyInst->playerInst
                                ? BuyMenuRepresentPlayerMoneyInst->playerInst.get()
                                : GlobalFindObjects::playerGameObjectInst.get();
    return holder ? holder->get<PlayerSeat>() : nullptr;
}

// Covers vests and kits only. Weapons and grenades report false here; a grenade's purchase is
// remembered in isGrenadeOwned instead.
bool BuyWeaponButton::isOwned() const {
    if (typeOfEquipment == EquipmentType::Armor) {
        const PlayerSeat* player = seat();
        return player && player->CurrentArmor() >= kFullVest;
    }
    if (typeOfEquipment == EquipmentType::DefuseKit) return GlobalVars.isDefuseKitBuyed;
    return false;
}

void BuyWeaponButton::onEnable() {
    // The price is written first, so that checkOwned can replace it with the owned mark.
    if (priceText_txt) priceText_txt->setText(fmt::format("${}", moneyForTheWeapon));
    // Forgotten each time the button is enabled, so one grenade can be bought per opening of the
    // menu.
    isGrenadeOwned = false;
    checkOwned();
}

void BuyWeaponButton::onUpdate() {
    if (typeOfEquipment == EquipmentType::Armor || typeOfEquipment == EquipmentType::DefuseKit) checkOwned();
}

void BuyWeaponButton::checkOwned() {
    if (typeOfEquipment != EquipmentType::Armor && typeOfEquipment != EquipmentType::DefuseKit) {
        if (CheckIfYouHaveMoneyForTheListedWeaponsInst) CheckIfYouHaveMoneyForTheListedWeaponsInst->CheckMoney();
        return;
    }
    const bool owned = isOwned();
    if (owned && priceText_txt) priceText_txt->setText(kOwned);
    if (!owned && CheckIfYouHaveMoneyForTheListedWeaponsInst) CheckIfYouHaveMoneyForTheListedWeaponsInst->CheckMoney();
    // An owned article is locked here directly, because the money check was passed over for it.
    if (ButtonComponent && owned) ButtonComponent->setInteractable(false);
}

bool BuyWeaponButton::buyTheWeapon() {
    const AI_DataClass* record = BuyMenuRepresentPlayerMoneyInst ? BuyMenuRepresentPlayerMoneyInst->player() : nullptr;
    // With 800 in hand a price of 650 is accepted and leaves 150; a price equal to the balance is
    // accepted too. Without a money component or a record nothing is sold.
    if (!record || record->currentMoney() < std::abs(moneyForTheWeapon)) return false;
    BuyMenuRepresentPlayerMoneyInst->decreaseCurrentMoney(moneyForTheWeapon);
    if (CheckIfYouHaveMoneyForTheListedWeaponsInst) CheckIfYouHaveMoneyForTheListedWeaponsInst->CheckMoney();
    return true;
}

void BuyWeaponButton::pressed() {
    switch (typeOfEquipment) {
    case EquipmentType::Armor: buyTheKevlar(); return;
    case EquipmentType::DefuseKit: buyTheDefuseKit(); return;
    case EquipmentType::Grenade: buyTheGrenade(); return;
    case EquipmentType::None: break;
    }
    if (!buyTheWeapon()) return;
    // The old weapon is thrown before the new one is made, and both steps come after the payment,
    // so a refused purchase leaves the player's weapon alone.
    if (ThrowOldWeaponFromBuyMenu) ThrowOldWeaponFromBuyMenu(weaponNum);
    if (WeaponToInstantiate) WeaponToInstantiate(weaponNum);
}

void BuyWeaponButton::buyTheGrenade() {
    // The flag is what stops a second grenade, as the money check knows nothing of it and may
    // leave the button enabled.
    if (isGrenadeOwned || GlobalVars.gameModeChoosed != "DefuseBomb") return;
    if (!buyTheWeapon()) return;
    isGrenadeOwned = true;
    if (priceText_txt) priceText_txt->setText(kOwned);
    if (WeaponToInstantiate) WeaponToInstantiate(kGrenade);
}

void BuyWeaponButton::buyTheKevlar() {
    PlayerSeat* player = seat();
    // A vest that is already whole is not sold again.
    if (!player || player->CurrentArmor() >= kFullVest) return;
    if (!buyTheWeapon()) return;
    // Filled only after payment. The money check inside buyTheWeapon still saw the old armor, so
    // the button is locked by the next onUpdate.
    player->setCurrentArmor(kFullVest);
}

void BuyWeaponButton::buyTheDefuseKit() {
    if (GlobalVars.isDefuseKitBuyed || GlobalVars.gameModeChoosed != "DefuseBomb") return;
    if (!buyTheWeapon()) return;
    // Set after the charge, so a player who cannot pay gets no kit; from then on isOwned reports
    // it.
    GlobalVars.isDefuseKitBuyed = true;
    if (priceText_txt) priceText_txt->setText(kOwned);
}

// Judges every listed button against one balance. The colour follows the money alone, so an owned
// article the player could pay for again keeps the affordable colour while its button is locked.
void CheckIfYouHaveMoneyForTheListedWeapons::CheckMoney() {
    const AI_DataClass* record = moneyInst ? moneyInst->player() : nullptr;
    if (!record) return;
    for (const auto& button : buttons) {
        if (!button) continue;
        const bool affordable = record->currentMoney() >= std::abs(button->moneyForTheWeapon);
        const bool owned = button->isOwned();
        if (button->ButtonComponent) button->ButtonComponent->setInteractable(affordable && !owned);
        if (button->priceText_txt) button->priceText_txt->setColor(affordable ? kAffordable : kTooDear);
    }
}

void BuyMenuController::changeCategory(std::string_view catName) {
    for (const Category& category : categories) {
        // A part of the name is enough and case counts: "Rifle" selects a category named "Rifles",
        // and a text shared by several names opens all of their lists.
        const bool chosen = contains(category.name, catName);
        if (category.tab) category.tab->setColor(chosen ? selectedColor : unselectedColor);
        if (category.tabLabel) category.tabLabel->setColor(chosen ? selectedLabelColor : unselectedLabelColor);
        if (category.list) category.list->setActive(chosen);
    }
    if (categorySelectedText) categorySelectedText->setText(catName);
}

} // namespace match
