#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <span>

// Places the active children of its object, in order, and can size its own rectangle to what they need (the content
// size), as a scroll list's content does. Children are placed from the top left; their own pivots are kept. Sizes
// are canvas units.
namespace ui {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public scene::Behaviour {
public:
    // How large a child would like to be, wrapping at `width` if that is above 0.
    using Measure = std::function<core::Vec2(scene::Object& child, float width)>;

    const Padding& padding() const { return padding_; }
    void setPadding(Padding padding);
    void setPadding(float all) { setPadding({all, all, all, all}); }

    // Where children that do not fill the group lie within it: 0 at the left or bottom, 1 at the right or top.
    core::Vec2 childAlignment() const { return childAlignment_; }
    void setChildAlignment(core::Vec2 alignment);

    // Makes the group's own size follow its content along either axis.
    void setFitsContent(bool width, bool height);
    bool fitsWidth() const { return fitsWidth_; }
    bool fitsHeight() const { return fitsHeight_; }

    // What the children need, padding included, when the group is `width` wide (0 when that is not known).
    virtual core::Vec2 contentSize(std::span<RectTransform* const> children, const Measure& measure,
                                   float width) const = 0;

    // Places the children within the group's rectangle.
    virtual void arrange(std::span<RectTransform* const> children, const Measure& measure,
                         const core::Rect& area) const = 0;

protected:
    void changed();

    // Puts a child's rectangle at a place given from the group's top left corner, x right and y down.
    static void place(RectTransform& child, const core::Rect& area, core::Vec2 fromTopLeft, core::Vec2 size);

private:
    Padding padding_;
    core::Vec2 childAlignment_{0, 1};
    bool fitsWidth_ = false;
    bool fitsHeight_ = false;
};

} // namespace ui
