/*
 * Draws a crosshair as child objects of a holder. The pieces come from CrosshairStyles::layout;
 * each one is matched by name to a child, which is made on first use and then resized, moved,
 * turned and coloured. The class keeps no state of its own: what was drawn before lives in the
 * holder's children, and a redraw corrects them to the new settings.
 */
#include "settings/CrosshairPreview.h"

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <string>

namespace settings {

namespace {

// Indexed by the value of CrosshairElement, so the order must follow that enum: Center is 8 and
// finds "CenterImage".
constexpr std::array<std::string_view, kCrosshairElementCount> kNames{
    "UpArrowImage",     "LeftArrowImage",      "RightArrowImage",    "DownArrowImage", "UpRightArrowImage",
    "UpLeftArrowImage", "DownRightArrowImage", "DownLeftArrowImage", "CenterImage",    "DynamicCenterImage"};

// A ring's line, canvas units: as thick as a bar is wide, so a ring style reads as strongly as a cross.
constexpr float kRingLine = 2;

// A child found by name is returned as it is, so one placed there beforehand must already carry
// the rectangle and image that draw uses.
scene::Object& element(scene::Object& holder, std::size_t index) {
    if (scene::Object* found = holder.findChild(kNames[index])) return *found;
    scene::Object& made = holder.world().create(kNames[index], &holder);
    auto& rect = made.add<ui::RectTransform>();
    rect.setAnchor({0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    made.add<ui::Image>().setPointerTarget(false);
    return made;
}

} // namespace

void CrosshairPreview::draw(scene::Object& holder, const CrosshairSettings& settings) {
    std::array<bool, kCrosshairElementCount> shown{};
    for (const PlacedPiece& piece : CrosshairStyles::layout(settings)) {
        const auto index = static_cast<std::size_t>(piece.element);
        shown[index] = true;
        scene::Object& object = element(holder, index);
        // An earlier draw with another style may have switched this child off.
        object.setActive(true);
        auto& rect = *object.get<ui::RectTransform>();
        rect.setSizeDelta(piece.extent);
        rect.setAnchoredPosition(piece.position);
        object.setLocalEulerAngles({0, 0, piece.rotation});
        auto& image = *object.get<ui::Image>();
        image.setColor(piece.color);
        const float shortSide = std::min(piece.extent.x, piece.extent.y);
        // Half the short side rounds a dot or ring fully: 4 by 4 gets radius 2. A bar of 3 by 12
        // gets radius 1, which only softens its corners.
        image.setCornerRadius(piece.shape == CrosshairShape::Bar ? shortSide / 3 : shortSide / 2);
        image.setRingWidth(piece.shape == CrosshairShape::Ring ? kRingLine : 0);
    }
    // Elements the style lacks are hidden, not destroyed, and one that was never made is not
    // created just to be hidden.
    for (std::size_t i = 0; i < kCrosshairElementCount; ++i)
        if (!shown[i])
            if (scene::Object* object = holder.findChild(kNames[i])) object->setActive(false);
}

// Changes the colour alone, without a layout. The settings are not touched, so the next draw puts
// their colour back.
void CrosshairPreview::paint(scene::Object& holder, core::Color color) {
    for (std::string_view name : kNames)
        if (scene::Object* object = holder.findChild(name))
            if (auto* image = object->get<ui::Image>()) image->setColor(color);
}

} // namespace settings
