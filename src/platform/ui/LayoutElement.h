#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

// What a child tells the layout group above it: the size it would like (a negative axis leaves that axis to what the
// child shows), or that the group should leave it where it is.
namespace ui {

class LayoutElement : public scene::Behaviour {
public:
    core::Vec2 preferredSize() const { return preferredSize_; }
    void setPreferredSize(core::Vec2 size) {
        preferredSize_ = size;
        if (hasObject()) object().markBranchChanged();
    }

    bool ignoresLayout() const { return ignoresLayout_; }
    void setIgnoresLayout(bool ignores) {
        ignoresLayout_ = ignores;
        if (hasObject()) object().markBranchChanged();
    }

private:
    core::Vec2 preferredSize_{-1, -1};
    bool ignoresLayout_ = false;
};

} // namespace ui
