#pragma once

#include "platform/core/Handle.h"
#include "state/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

// What the save and load need of the live stores that stand in the first scene. The stores belong to the weapon
// catalogue and the cases, which build on the state; they attach themselves when they are created.
namespace state {

// Counts per owned tier, Common to Special.
using TierCounts = std::array<int, kOwnedTierCount>;

// The stored form of a store: its records in order and how many of each tier were counted.
struct StoredRecords {
    std::vector<std::string> records;
    TierCounts counts{};
};

class OwnedWeaponsStore {
public:
    virtual ~OwnedWeaponsStore() = default;

    // The records of every owned non-base weapon, a selected one written anew.
    virtual StoredRecords storedWeapons() = 0;

    // Rebuilds the live weapons from `GlobalVars.WeaponRentedURL` and `GlobalVars.allWeaponsOwnedURL`.
    virtual void loadAllWeaponsOwned() = 0;

    // Credits one kill to the weapon whose record is in the player's hands, as the kill statistics do.
    virtual void creditKill(std::string_view weaponURL) = 0;
};

class OwnedCasesStore {
public:
    virtual ~OwnedCasesStore() = default;

    virtual StoredRecords storedCases() = 0;

    // Grants cases of the tier, each drawn from the catalogue, and saves.
    virtual void generateNewCaseWithWeapons(CaseTier caseType, int numToGenerate) = 0;

    // Rebuilds the live cases from `GlobalVars.allCasesWithWeaponsOwnedURL`, once the catalogue's lists exist.
    virtual void loadCasesWithWeapons() = 0;

    // Throws away the live cases and draws `count` new ones of the tier, as a cloud copy restores them.
    virtual void clearCases() = 0;
    virtual void generateNewCaseWithWeapons_FromCloud(CaseTier caseType, int numToGenerate) = 0;
};

class StickerCatalogue {
public:
    virtual ~StickerCatalogue() = default;
    virtual int stickerCount() const = 0;
};

// A store that a behaviour provides: null once the behaviour is gone.
template <class Interface>
class Link {
public:
    Link() = default;
    Link(const core::Tracked& owner, Interface& target) : owner_(&owner), target_(&target) {}

    Interface* get() const { return owner_ ? target_ : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Only the owner unlinks itself: a second copy's parting leaves the first one linked.
    void unlink(const core::Tracked& owner) {
        if (owner_.get() == &owner) *this = {};
    }

private:
    core::Handle<const core::Tracked> owner_;
    Interface* target_ = nullptr;
};

} // namespace state
