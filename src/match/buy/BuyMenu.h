#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace scene {
class Object;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

// The buy menu of a match, the HUD menu "BuyMenu": category tabs over one list of buy buttons each, every price
// coloured by whether the player's in-match money covers it, and the money itself. A weapon's button takes the price
// and, only when it was paid for, throws the weapon of the same slot and puts the new one into the player's hands.
// Kevlar is a vest of 1.0 that an owned vest does not sell again. The menu keeps selling while it stays open, after
// the buy time too; the buy time only hides the button that opens it.
namespace match {

class AI_DataClass;
class BuyMenuController;
class CheckIfYouHaveMoneyForTheListedWeapons;
class PlayerSeat;

// Takes the money: the player's record and the purchase count.
class BuyMenuRepresentPlayerMoney : public scene::Behaviour {
public:
    core::Handle<scene::Object> playerInst;
    core::Handle<ui::Text> currentMoneyText;
    core::Handle<BuyMenuController> BuyMenuControllerInst;

    AI_DataClass* player() const;
    void decreaseCurrentMoney(int weaponBuyedPrice);

protected:
    void onUpdate() override;
};

enum class EquipmentType { None = 0, Armor = 1, DefuseKit = 2, Grenade = 3 };

class BuyWeaponButton : public scene::Behaviour {
public:
    int weaponNum = 0; // The in-match weapon number it sells.
    int moneyForTheWeapon = 0;
    core::Handle<ui::Text> priceText_txt;
    core::Handle<BuyMenuRepresentPlayerMoney> BuyMenuRepresentPlayerMoneyInst;
    core::Handle<CheckIfYouHaveMoneyForTheListedWeapons> CheckIfYouHaveMoneyForTheListedWeaponsInst;
    EquipmentType typeOfEquipment = EquipmentType::None;
    bool isGrenadeOwned = false;
    core::Handle<ui::Button> ButtonComponent;

    // What a weapon's purchase hands on, by weapon number: the slot's old weapon thrown, then the new one given.
    static inline std::function<void(int)> ThrowOldWeaponFromBuyMenu;
    static inline std::function<void(int)> WeaponToInstantiate;

    // The press of a weapon's button.
    void pressed();
    // False when the money did not cover it; nothing is taken then.
    bool buyTheWeapon();
    void buyTheGrenade();
    void buyTheKevlar();
    void buyTheDefuseKit();

    bool isOwned() const;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    PlayerSeat* seat() const;
    void checkOwned();
};

// The affordability pass over one list of buttons.
class CheckIfYouHaveMoneyForTheListedWeapons : public scene::Behaviour {
public:
    core::Handle<BuyMenuRepresentPlayerMoney> moneyInst;
    std::vector<core::Handle<BuyWeaponButton>> buttons;
    static constexpr core::Color kAffordable{0.188f, 1.0f, 0.0f, 1.0f};
    static constexpr core::Color kTooDear{0.972f, 0.192f, 0.192f, 1.0f};

    void CheckMoney();

protected:
    void onEnable() override { CheckMoney(); }
};

class BuyMenuController : public scene::Behaviour {
public:
    struct Category {
        std::string name;
        core::Handle<ui::Image> tab;
        core::Handle<ui::Text> tabLabel;
        core::Handle<scene::Object> list;
    };
    std::vector<Category> categories;
    core::Color selectedColor;
    core::Color unselectedColor;
    core::Color selectedLabelColor;
    core::Color unselectedLabelColor;
    core::Handle<ui::Text> categorySelectedText;
    int weaponsBuyedNum = 0;

    void changeCategory(std::string_view catName);

protected:
    void onStart() override { changeCategory("Pistols"); }
};

} // namespace match
