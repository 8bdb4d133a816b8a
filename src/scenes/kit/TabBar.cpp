/*
 * Keeps one tab of a bar selected and brings the tabs' labels to one type size. A tap goes through
 * showSelected before the event is raised, so listeners already find the new index in selected().
 * The type size takes more than one update: a change puts the labels back to their own sizes, and
 * a later update reads what was drawn and applies the smallest.
 */
#include "scenes/kit/TabBar.h"

#include "platform/ui/RectTransform.h"
#include "scenes/kit/Buttons.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace scenes::kit {
namespace {

ButtonStyle selectedStyle() {
    return {.normal = {Theme::raisedPanel, Theme::text},
            .pressed = {Theme::line, Theme::text},
            .disabled = {Theme::raisedPanel, Theme::line}};
}

} // namespace

void TabBar::addTab(ui::Button& button, ButtonLook& look, ui::Graphic* marker, ui::Text* label) {
    const int index = tabCount();
    tabs_.push_back({&look, marker, label, label ? label->settings().size : 0});
    button.onClick.subscribe(this, [this, index] {
        showSelected(index);
        onSelected.raise(index);
    });
    // Gives the new tab its look at once. An index shown before its tab exists has already become
    // -1, so select after adding the tabs.
    showSelected(selected_);
}

void TabBar::showSelected(int index) {
    selected_ = index >= 0 && index < tabCount() ? index : -1;
    for (int i = 0; i < tabCount(); ++i) {
        const Tab& tab = tabs_[static_cast<std::size_t>(i)];
        if (ButtonLook* look = tab.look) look->setStyle(i == selected_ ? selectedStyle() : quietStyle());
        if (ui::Graphic* marker = tab.marker) marker->setEnabled(i == selected_);
    }
}

std::string TabBar::matchedFor() const {
    const ui::RectTransform* rect = object().get<ui::RectTransform>();
    const core::Vec2 size = rect ? rect->size() : core::Vec2{};
    std::string key = fmt::format("{}x{}", size.x, size.y);
    for (const Tab& tab : tabs_)
        if (tab.label) key += "\n" + tab.label->text();
    return key;
}

void TabBar::onLateUpdate() {
    const std::string now = matchedFor();
    if (now != matchedFor_) {
        // The stored key starts empty and a built key never is, so the first update always comes
        // through here.
        matchedFor_ = now;
        for (const Tab& tab : tabs_)
            if (tab.label) tab.label->setFontSize(tab.ownSize);
        // The labels were only now put back to their own sizes, so the sizes last drawn are out of
        // date until they are drawn again.
        return;
    }
    // The sizes come from the last drawing, so nothing is matched before every label has been drawn once.
    float least = std::numeric_limits<float>::max();
    for (const Tab& tab : tabs_) {
        if (!tab.label || tab.label->text().empty()) continue;
        if (tab.label->shownSize() <= 0) return;
        least = std::min(least, tab.label->shownSize());
    }
    if (least == std::numeric_limits<float>::max()) return;
    for (const Tab& tab : tabs_)
        if (tab.label && tab.label->settings().size != least) tab.label->setFontSize(least);
}

} // namespace scenes::kit
