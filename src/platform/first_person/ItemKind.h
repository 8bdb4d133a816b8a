#pragma once

#include <memory>
#include <string>

// What can be carried, as data: an item, a magazine of a weapon, or loose ammunition. Kinds are shared, immutable
// records, compared by identity; their texts fill the pick-ups' messages.
namespace first_person {

class ItemKind {
public:
    virtual ~ItemKind() = default;

    std::string DisplayName;       // "rifle round"
    std::string IndefiniteArticle; // "a"
    std::string DisplayNameFull;   // "a box of rifle rounds"
    std::string Description;
};

// Loose rounds of one kind. A carrier holds at most `StockCapacity` of them.
class AmmoKind : public ItemKind {
public:
    int StockCapacity = 90;
};

// The magazine that a weapon loads: `Capacity` rounds of `UnitType`.
class MagazineKind : public ItemKind {
public:
    std::shared_ptr<const AmmoKind> UnitType;
    int Capacity = 30;
};

using ItemKindRef = std::shared_ptr<const ItemKind>;

} // namespace first_person
