#pragma once

#include "platform/scene/Behaviour.h"

// Shares a row's width evenly among its children, so that a row of tabs fits every screen from 4:3 to 21:9. It
// follows the row's width as the screen changes; the row's layout places the children.
namespace scenes::blueprints {

class EvenRow : public scene::Behaviour {
public:
    float spacing = 0;
    float height = 0;

protected:
    void onLateUpdate() override;

private:
    float width_ = -1;
};

} // namespace scenes::blueprints
