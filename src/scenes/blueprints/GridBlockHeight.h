#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/GridLayout.h"

// Makes a block of a scrolled column as tall as its title and the rows of its grid, as many rows as the grid's width
// needs for its cells: the skins browser's tier blocks, whose tile counts change with the weapon shown.
namespace scenes::blueprints {

class GridBlockHeight : public scene::Behaviour {
public:
    core::Handle<ui::GridLayout> grid;
    float titleHeight = 0;
    float rowHeight = 0; // A cell and the spacing below it.

protected:
    void onLateUpdate() override;

private:
    float shown_ = -1;
};

} // namespace scenes::blueprints
