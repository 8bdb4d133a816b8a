#pragma once

#include "platform/scene/Behaviour.h"

namespace ui {
struct PointerEvent;
}

// Lets the player drag a button of the layout editor: while a finger drags it, it moves with the finger in its
// parent's units, keeping where the finger took hold of it. The object needs a rectangle.
namespace settings {

class DragHandeler : public scene::Behaviour {
public:
    // The object being dragged now, if any.
    static core::Handle<scene::Object> itemBeingDragged;

protected:
    void onCreate() override;

private:
    void dragBegan(const ui::PointerEvent& event);
    void dragged(const ui::PointerEvent& event);
    void dragEnded(const ui::PointerEvent& event);
};

} // namespace settings
