#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "blueprints/CountUpBar.h"
#include "platform/core/Random.h"

#include <functional>

// One card of the blueprint reel, or the won card of its popup. A card stands for a blueprint through its tier, an
// index into that tier's to-win list and a multiplier (the copies it brings). The reel deals it at random, from a
// script, or from a held deck entry ("Rare***2***3"); the won card awards what the card under the pointer showed.
namespace blueprints::reel {

class BlueprintRepresenter : public scene::Behaviour {
public:
    core::Handle<ui::Image> backgroundImage;
    core::Handle<ui::Text> blueprintObjectName, blueprintObjectDescription, blueprintCardTypeText,
        blueprintMultiplierValueText;
    core::Handle<CountUpBar> bar;                           // The won card's; reel cards have none.
    std::array<core::Handle<scene::Object>, 3> glowEffects; // Basic, Rare and Epic, on the won card.
    // Dresses the card for a blueprint: its tier colour and picture.
    std::function<void(const Blueprint&)> dress;

    int MaxMultiplierValue = 1;

    int blueprintNumber() const { return blueprintNumber_; }
    Blueprint_Class blueprintClass() const { return blueprintClass_; }
    int blueprintMultiplierValue() const { return multiplier_; }

    // A random blueprint of the tier from its to-win list, with a random multiplier. A money card already in this
    // deal of the same tier is avoided where the list allows.
    void chooseRandomBlueprint(BlueprintDataClass& catalogue, Blueprint_Class tier, core::Random& random);
    // The named blueprint; false when it is not in the tier's to-win list.
    bool chooseManipulatedBlueprint(BlueprintDataClass& catalogue, Blueprint_Class tier, std::string_view name,
                                    int multiplier);
    // A held deck entry; false, and the card unchanged, when it doesn't fit the catalogue.
    bool loadBlueprint(BlueprintDataClass& catalogue, std::string_view entry);
    std::string deckEntry() const;

    // The award on the won card: copies added (or gold paid for a money card), a completed blueprint listed as new,
    // the catalogue's counts stored. False when the values point at no blueprint.
    bool selectBlueprint(BlueprintDataClass& catalogue, Blueprint_Class tier, int number, int multiplier);
    void finishAnimateFillBar();
    bool isAnimateFillBarFinished() const { return !bar || bar->isFinished(); }

    static int multiplierChanceSelected(int remaining, int tierValue, int maxMultiplier, core::Random& random);

private:
    const Blueprint* current(BlueprintDataClass& catalogue) const;
    void show(const Blueprint& blueprint);

    int blueprintNumber_ = 0;
    Blueprint_Class blueprintClass_ = Blueprint_Class::Basic;
    int multiplier_ = 1;
};

} // namespace blueprints::reel
