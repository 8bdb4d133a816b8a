#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// A surface of UI drawn over the scene: the object and everything below it. Canvases draw in rising `sortOrder`, and
// among equals in the order they were created; the higher one takes the pointer first. A canvas on a root object fills
// the screen and scales with it: the `referenceSize` is the screen it was designed for, and `matchHeight` blends
// between following the width (0) and the height (1). A canvas that keeps its reference in view instead follows
// whichever of the two is smaller, so that all of the reference area is on a screen of any shape and a narrower or
// wider screen only adds room at the sides or above and below. A canvas below another one is laid out by it but sorted
// by its own order.
namespace ui {

class Canvas : public scene::Behaviour {
public:
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order);

    core::Vec2 referenceSize() const { return referenceSize_; }
    void setReferenceSize(core::Vec2 size);

    float matchHeight() const { return matchHeight_; }
    void setMatchHeight(float share);

    bool keepsReferenceInView() const { return keepsReferenceInView_; }
    void setKeepsReferenceInView(bool keeps);

    // Screen pixels per canvas unit, as of the last layout pass.
    float scale() const { return scale_; }

    // What the canvas's own size is on a screen of that size.
    float scaleFor(core::IVec2 screen) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Layout;

    void changed();

    int sortOrder_ = 0;
    core::Vec2 referenceSize_{1280, 720};
    float matchHeight_ = 1;
    bool keepsReferenceInView_ = false;
    float scale_ = 1;
};

} // namespace ui
