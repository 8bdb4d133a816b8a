#pragma once

#include "platform/first_person/ItemKind.h"

// A count of rounds of one kind that the inventory holds: a weapon's loaded magazine, or the loose stock of that kind.
namespace first_person {

struct MagazineRecord {
    std::shared_ptr<const AmmoKind> UnitType;
    int Count = 0;
    int Capacity = 0;
    int ID = 0; // The weapon index a magazine belongs to; 0 for loose stock.

    int room() const { return std::max(Capacity - Count, 0); }
};

} // namespace first_person
