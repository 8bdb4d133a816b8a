#include "scenes/kit/TabBar.h"

#include "scenes/kit/Buttons.h"

namespace scenes::kit {
namespace {

ButtonStyle selectedStyle() {
    return {.normal = {Theme::raisedPanel, Theme::text},
            .pressed = {Theme::line, Theme::text},
            .disabled = {Theme::raisedPanel, Theme::line}};
}

} // namespace

void TabBar::addTab(ui::Button& button, ButtonLook& look, ui::Graphic* marker) {
    const int index = tabCount();
    tabs_.push_back({&look, marker});
    button.onClick.subscribe(this, [this, index] {
        showSelected(index);
        onSelected.raise(index);
    });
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

} // namespace scenes::kit
