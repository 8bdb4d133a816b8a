/*
 * Remembers the touching pairs from step to step and reports the differences. `step` compares the
 * shown areas two by two, adds new pairs to `contacts_`, then ends those it did not find again;
 * `remove` ends the pairs of one area at once. Pairs are kept as object ids, and `areasById_`
 * leads from an id back to its area while that exists.
 */
#include "platform/ui/TriggerAreas2D.h"

#include "platform/ui/HandlerDispatch.h"
#include "platform/ui/TriggerArea2D.h"

namespace ui {

void TriggerAreas2D::add(TriggerArea2D& area) {
    areas_.emplace_back(&area);
    areasById_[area.object().id()] = &area;
}

void TriggerAreas2D::remove(TriggerArea2D& area) {
    const std::uint64_t id = area.object().id();
    std::erase_if(areas_, [&](const auto& handle) { return !handle || handle == &area; });
    for (auto contact = contacts_.begin(); contact != contacts_.end();) {
        if (contact->first != id && contact->second != id) {
            ++contact;
            continue;
        }
        // Whichever id of the pair is not the leaving area's belongs to the partner, which still
        // hears of the exit if it exists.
        TriggerArea2D* other = areasById_[contact->first == id ? contact->second : contact->first];
        contact = contacts_.erase(contact);
        if (!other) continue;
        sendTo<TriggerHandler2D>(&area.object(), [&](TriggerHandler2D& handler) { handler.onTriggerExit2D(*other); });
        sendTo<TriggerHandler2D>(&other->object(), [&](TriggerHandler2D& handler) { handler.onTriggerExit2D(area); });
    }
    areasById_.erase(id);
}

void TriggerAreas2D::step() {
    std::erase_if(areas_, [](const auto& handle) { return !handle; });
    // The rectangles are all taken before the first report, so a handler that moves an object does
    // not affect the pairs compared after it.
    std::vector<std::pair<TriggerArea2D*, core::Rect>> shown;
    for (TriggerArea2D* area : areas_) {
        // An area left out here touches nothing, so its contacts end below.
        if (area->isActiveAndEnabled()) shown.emplace_back(area, area->screenArea());
    }
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i].second.intersection(shown[j].second).isEmpty()) continue;
            TriggerArea2D& a = *shown[i].first;
            TriggerArea2D& b = *shown[j].first;
            // The smaller id first gives a pair one key in either order: 7 with 3 and 3 with 7 are
            // both {3, 7}.
            const std::pair key{std::min(a.object().id(), b.object().id()), std::max(a.object().id(), b.object().id())};
            touching.insert(key);
            // `insert` says whether the pair is new, so the enter is sent once, and the stay
            // follows in the same step.
            if (contacts_.insert(key).second) {
                sendTo<TriggerHandler2D>(&a.object(), [&](TriggerHandler2D& handler) { handler.onTriggerEnter2D(b); });
                sendTo<TriggerHandler2D>(&b.object(), [&](TriggerHandler2D& handler) { handler.onTriggerEnter2D(a); });
            }
            sendTo<TriggerHandler2D>(&a.object(), [&](TriggerHandler2D& handler) { handler.onTriggerStay2D(b); });
            sendTo<TriggerHandler2D>(&b.object(), [&](TriggerHandler2D& handler) { handler.onTriggerStay2D(a); });
        }
    }
    for (auto contact = contacts_.begin(); contact != contacts_.end();) {
        if (touching.contains(*contact)) {
            ++contact;
            continue;
        }
        TriggerArea2D* a = areasById_[contact->first];
        TriggerArea2D* b = areasById_[contact->second];
        contact = contacts_.erase(contact);
        // With one side gone, the contact is dropped without a report.
        if (!a || !b) continue;
        sendTo<TriggerHandler2D>(&a->object(), [&](TriggerHandler2D& handler) { handler.onTriggerExit2D(*b); });
        sendTo<TriggerHandler2D>(&b->object(), [&](TriggerHandler2D& handler) { handler.onTriggerExit2D(*a); });
    }
}

} // namespace ui
