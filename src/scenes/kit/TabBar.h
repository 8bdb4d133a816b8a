#pragma once

#include "platform/core/Event.h"
#include "scenes/kit/ButtonLook.h"

#include <vector>

// A row or column of tabs of which one is selected: it shows the selected look on that tab and the quiet look on the
// others. A tap on a tab selects it and raises `onSelected` with its index; a tap on the selected tab raises it too,
// so that whoever listens decides what choosing the page in view means.
namespace scenes::kit {

class TabBar : public scene::Behaviour {
public:
    core::Event<int> onSelected;

    void addTab(ui::Button& button, ButtonLook& look, ui::Graphic* marker);

    int selected() const { return selected_; }
    int tabCount() const { return static_cast<int>(tabs_.size()); }

    // Shows the look without raising the event; an index out of range selects nothing.
    void showSelected(int index);

private:
    struct Tab {
        core::Handle<ButtonLook> look;
        core::Handle<ui::Graphic> marker;
    };

    std::vector<Tab> tabs_;
    int selected_ = -1;
};

} // namespace scenes::kit
