/*
 * Deals, restores and awards blueprint cards. Each way of dealing settles the tier, list index and
 * multiplier, then calls show(), which writes the texts; deckEntry() and loadBlueprint() carry the
 * same three values as text. selectBlueprint() looks the blueprint up again by its index before
 * adding copies or gold, so the to-win list must keep its order between deal and award.
 */
#include "blueprints/reel/BlueprintRepresenter.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <charconv>

namespace blueprints::reel {

namespace {

constexpr std::string_view kSeparator = "***";

// glowEffects has three places and is indexed by tier value, so other tiers must be turned away
// before the tier serves as an index.
bool isReelTier(Blueprint_Class tier) {
    return tier == Blueprint_Class::Basic || tier == Blueprint_Class::Rare || tier == Blueprint_Class::Epic;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text counts as failure, so "3x" gives nothing, and neither does an empty text or a
    // number too large for int. Negative numbers pass and are left to the caller.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

int BlueprintRepresenter::multiplierChanceSelected(int remaining, int tierValue, int maxMultiplier,
                                                   core::Random& random) {
    // With tierValue 1 and maxMultiplier 1 the cap is 3: 10 missing copies give 1 to 3, and 3
    // missing copies give 1 or 2. Staying below remaining means a random card can complete a
    // blueprint only when a single copy is missing.
    const int bound = std::min(tierValue + 2 * maxMultiplier, remaining - 1);
    return bound <= 1 ? 1 : random.range(1, bound + 1);
}

const Blueprint* BlueprintRepresenter::current(BlueprintDataClass& catalogue) const {
    if (!isReelTier(blueprintClass_)) return nullptr;
    const std::vector<Blueprint*>& list = catalogue.toWinList(blueprintClass_);
    if (blueprintNumber_ < 0 || blueprintNumber_ >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(blueprintNumber_)];
}

// Reads blueprintClass_ and multiplier_, so callers set both first.
void BlueprintRepresenter::show(const Blueprint& blueprint) {
    if (blueprintObjectName) blueprintObjectName->setText(blueprint.shownObjectName());
    if (blueprintObjectDescription) blueprintObjectDescription->setText(blueprint.SubNameOfBlueprint);
    if (blueprintCardTypeText) blueprintCardTypeText->setText(tierWord(blueprintClass_));
    if (blueprintMultiplierValueText) blueprintMultiplierValueText->setText(fmt::format("x{}", multiplier_));
    if (dress) dress(blueprint);
}

void BlueprintRepresenter::chooseRandomBlueprint(BlueprintDataClass& catalogue, Blueprint_Class tier,
                                                 core::Random& random) {
    blueprintClass_ = tier;
    const std::vector<Blueprint*>& list = catalogue.toWinList(tier);
    if (list.empty() || !isReelTier(tier)) return;
    const int size = static_cast<int>(list.size());
    int index = random.range(0, size);
    // A reference into GlobalVars, so setting it below also marks the tier for later cards.
    bool& moneyShown = state::GlobalVars.moneyCardsChoosedForThisSpin[static_cast<std::size_t>(tier)];
    // Picks again on one side of the money card: at index 4 of 9 the new index is 0 to 3, at index
    // 0 it is 1 to 8. The new pick isn't tested again, so this relies on a list holding one money
    // card.
    if (list[static_cast<std::size_t>(index)]->TypeOfTheBlueprint == Blueprint_Type::MoneyCard && moneyShown) {
        if (index > 0)
            index = random.range(0, index);
        else if (size >= 2)
            index = random.range(1, size);
        else
            core::logWarning("The {} to-win list holds only a money card", tierWord(tier));
    }
    blueprintNumber_ = index;
    const Blueprint& blueprint = *list[static_cast<std::size_t>(index)];
    if (blueprint.TypeOfTheBlueprint == Blueprint_Type::MoneyCard) {
        multiplier_ = 1;
        moneyShown = true;
    } else {
        multiplier_ =
            multiplierChanceSelected(blueprint.remaining(), static_cast<int>(tier), MaxMultiplierValue, random);
    }
    show(blueprint);
}

bool BlueprintRepresenter::chooseManipulatedBlueprint(BlueprintDataClass& catalogue, Blueprint_Class tier,
                                                      std::string_view name, int multiplier) {
    if (!isReelTier(tier)) return false;
    const std::vector<Blueprint*>& list = catalogue.toWinList(tier);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->UniqueNameOfTheBlueprint != name) continue;
        blueprintClass_ = tier;
        blueprintNumber_ = static_cast<int>(i);
        // The inner max keeps the upper limit at 1 or more, as std::clamp is undefined when its
        // limits cross.
        multiplier_ = list[i]->TypeOfTheBlueprint == Blueprint_Type::MoneyCard
                          ? 1
                          : std::clamp(multiplier, 1, std::max(list[i]->remaining(), 1));
        show(*list[i]);
        return true;
    }
    return false;
}

bool BlueprintRepresenter::loadBlueprint(BlueprintDataClass& catalogue, std::string_view entry) {
    const std::vector<std::string_view> parts = core::split(entry, kSeparator);
    if (parts.size() != 3) return false;
    const std::optional<Blueprint_Class> tier = parseTier(parts[0]);
    const std::optional<int> number = wholeNumber(parts[1]), multiplier = wholeNumber(parts[2]);
    if (!tier || !isReelTier(*tier) || !number || !multiplier || *multiplier < 1) return false;
    const std::vector<Blueprint*>& list = catalogue.toWinList(*tier);
    if (*number < 0 || *number >= static_cast<int>(list.size())) return false;
    blueprintClass_ = *tier;
    blueprintNumber_ = *number;
    multiplier_ = *multiplier;
    show(*list[static_cast<std::size_t>(*number)]);
    return true;
}

std::string BlueprintRepresenter::deckEntry() const {
    return fmt::format("{}{}{}{}{}", tierWord(blueprintClass_), kSeparator, blueprintNumber_, kSeparator, multiplier_);
}

bool BlueprintRepresenter::selectBlueprint(BlueprintDataClass& catalogue, Blueprint_Class tier, int number,
                                           int multiplier) {
    blueprintClass_ = tier;
    blueprintNumber_ = number;
    multiplier_ = multiplier;
    // The fields are already set here, so a false result leaves the card with the new values.
    const Blueprint* found = current(catalogue);
    if (!found) return false;
    Blueprint& blueprint = *const_cast<Blueprint*>(found);
    show(blueprint);
    for (std::size_t i = 0; i < glowEffects.size(); ++i)
        if (glowEffects[i]) glowEffects[i]->setActive(i == static_cast<std::size_t>(tier));
    if (blueprint.TypeOfTheBlueprint == Blueprint_Type::MoneyCard) {
        // For a money card numOfBlueprintsToCollect is the gold amount, and the multiplier isn't
        // applied.
        state::GlobalVars.goldCurrencyCurrent =
            state::changedCount(state::GlobalVars.goldCurrencyCurrent, blueprint.numOfBlueprintsToCollect);
        if (bar) {
            bar->run(0, 0, 0);
            bar->finish();
            bar->object().setActive(false);
        }
    } else {
        // Taken before the copies are added, because the bar gets the old count and the gain
        // separately: 3 held and 2 won are passed as 3 and 2.
        const int before = blueprint.blueprintsCollected;
        blueprint.blueprintsCollected += multiplier;
        // loadBlueprint() doesn't cap a held multiplier to the missing copies, so the award can go
        // beyond an exact fit.
        if (blueprint.remaining() < 1) {
            blueprint.listAsNewlyUnlocked();
            blueprint.isBlueprintCollected = true;
        }
        if (bar) {
            bar->object().setActive(true);
            bar->run(before, multiplier, blueprint.numOfBlueprintsToCollect, 1.0f);
        }
    }
    core::logInfo("Reel award: {} x{}", blueprint.UniqueNameOfTheBlueprint, multiplier);
    // The wallet and the counts are stored in the same save.
    catalogue.callSaveBlueprints();
    return true;
}

void BlueprintRepresenter::finishAnimateFillBar() {
    if (bar) bar->finish();
}

} // namespace blueprints::reel
