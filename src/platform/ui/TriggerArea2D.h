#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// A flat area on the screen that reports the other areas overlapping it, once per physics step: an enter when an
// overlap begins, a stay for every step it lasts (the first included), an exit when it ends. The area is the object's
// rectangle, or a box of `size` around its pivot. Switching an area off forgets its overlaps, so switching it on again
// reports every overlap as new.
namespace ui {

class TriggerArea2D;

// Implemented by behaviours on an area's object to hear its reports.
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void onTriggerEnter2D(TriggerArea2D&) {}
    virtual void onTriggerStay2D(TriggerArea2D&) {}
    virtual void onTriggerExit2D(TriggerArea2D&) {}
};

class TriggerArea2D : public scene::Behaviour {
public:
    // Zero for the object's rectangle; canvas units otherwise.
    core::Vec2 size() const { return size_; }
    void setSize(core::Vec2 size) { size_ = size; }

    // Where it covers on the screen, in pixels.
    core::Rect screenArea() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    core::Vec2 size_;
};

} // namespace ui
