#pragma once

#include "blueprints/Blueprint.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

// The blueprint catalogue of a blueprint scene. The full lists come from the catalogue file; the copies the player
// has collected come from the player's state (the four collected lists, "name***count") as the component is
// created, before the to-win lists are built, so that every screen reads the counts of the last save.
//
// The to-win lists hold the full lists' own records that are not complete, in full-list order. An index into a
// to-win list holds only until the next rebuild; `rebuildCount` tells a user that one happened.
//
// A flow that adds copies changes the records and then calls `callSaveBlueprints`, which writes every count back to
// the player's state (keeping entries of names this catalogue doesn't know), rebuilds the to-win lists and saves, so
// that what was paid and what it bought are stored together.
namespace blueprints {

struct ManipulatedBlueprintsItem {
    std::string UniqueNameOfBlueprint;
    Blueprint_Class classOfTheBlueprint = Blueprint_Class::Basic;
    int multiplierValueOfBlueprint = 1;
};

struct ManipulatedBlueprints {
    int OnWhichSpinToShowBlueprint = 0;
    std::vector<ManipulatedBlueprintsItem> manipulatedItemsList;
};

class BlueprintDataClass : public scene::Behaviour {
public:
    static constexpr std::string_view kCataloguePath = "blueprints/catalogue.json";

    // Full list and to-win list of a tier (Basic to Unique).
    std::vector<Blueprint>& fullList(Blueprint_Class tier);
    const std::vector<Blueprint>& fullList(Blueprint_Class tier) const;
    const std::vector<Blueprint*>& toWinList(Blueprint_Class tier) const;

    std::vector<ManipulatedBlueprints> ManipulatedBlueprintsArr;

    // The first record of the tier's full list with exactly this name, or null.
    Blueprint* find(Blueprint_Class tier, std::string_view uniqueName);
    // The same in the tier that the name's tier word gives.
    Blueprint* findByName(std::string_view uniqueName);

    void generateWinArrays();
    // Writes the counts back to the player's state and rebuilds the to-win lists, then saves.
    void callSaveBlueprints();
    // The same without the save.
    void storeCounts();

    int rebuildCount() const { return rebuildCount_; }

    // Reads a catalogue file's text; false with a log line when it is unsound. For tests and for `onCreate`.
    bool readCatalogue(std::string_view path);
    // Takes the counts from the player's collected lists.
    void takeCollectedCounts();

protected:
    void onCreate() override;

private:
    std::array<std::vector<Blueprint>, 4> full_;
    std::array<std::vector<Blueprint*>, 4> toWin_;
    int rebuildCount_ = 0;
};

} // namespace blueprints
