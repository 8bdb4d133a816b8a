#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Text.h"
#include "scenes/kit/ButtonLook.h"

#include <string>
#include <vector>

// A row or column of tabs of which one is selected: it shows the selected look on that tab and the quiet look on the
// others. A tap on a tab selects it and raises `onSelected` with its index; a tap on the selected tab raises it too,
// so that whoever listens decides what choosing the page in view means.
//
// The tabs' labels read as one set: each label finds its own fit in its box, and then all are drawn at the size of the
// one that shrank most, so that one long name does not leave its tab in smaller type than its neighbours. When the
// bar's size or a label's text changes, they find their fits again.
namespace scenes::kit {

class TabBar : public scene::Behaviour {
public:
    core::Event<int> onSelected;

    void addTab(ui::Button& button, ButtonLook& look, ui::Graphic* marker, ui::Text* label = nullptr);

    int selected() const { return selected_; }
    int tabCount() const { return static_cast<int>(tabs_.size()); }

    // Shows the look without raising the event; an index out of range selects nothing.
    void showSelected(int index);

protected:
    void onLateUpdate() override;

private:
    struct Tab {
        core::Handle<ButtonLook> look;
        core::Handle<ui::Graphic> marker;
        core::Handle<ui::Text> label;
        float ownSize = 0; // the size the label was made in
    };

    // What the labels' sizes were matched for: the bar's size and the labels' texts.
    std::string matchedFor() const;

    std::vector<Tab> tabs_;
    int selected_ = -1;
    std::string matchedFor_;
};

} // namespace scenes::kit
