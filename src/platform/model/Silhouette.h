#pragma once

#include "platform/model/ModelMesh.h"
#include "platform/render/Image.h"

namespace model {

// Draws the model's outline as seen from its left side, forward to the right, filled with `ink` over whatever the
// image holds. The model is fitted into the image, keeping its proportions, with `margin` pixels free on every side.
void drawSilhouette(const ModelMesh& model, render::Image& image, render::Pixel ink, int margin = 2);

} // namespace model
