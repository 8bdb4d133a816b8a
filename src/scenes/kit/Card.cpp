/*
 * Builds a card on top of a bare button from makeButton, adding a tier-coloured panel, a stripe, a
 * picture slot and two labels. The slot starts empty, and the setCard functions fill it later
 * through the CardParts that card() returned. Each of them finds or adds its component, so calling
 * one again changes the picture instead of stacking a second one.
 */
#include "scenes/kit/Card.h"

#include "platform/ui/CameraView.h"

namespace scenes::kit {
namespace {

constexpr float kStripe = 4;
// Height kept free below the tier panel for the two lines of text, name over quality.
constexpr float kTextArea = 64;

// The tier's colour, darkened, so that a model or an icon stands out on it and the name below stays readable.
constexpr float kPictureShade = -0.45f;

} // namespace

CardParts card(scene::Object& parent, std::string_view name, Tier tier, std::string_view title,
               std::string_view quality, core::Vec2 size) {
    const core::Color tierColor = Theme::tier(tier);
    ButtonParts parts = makeButton(parent, name, "", std::nullopt, size,
                                   {.normal = {Theme::raisedPanel, Theme::text},
                                    .pressed = {Theme::line, Theme::text},
                                    .disabled = {Theme::panel, Theme::quietText}},
                                   TypeSize::Body);

    scene::Object& back = uiObject(parts.object, "Tier");
    // On the default card of 176 by 216 this leaves a panel of 168 by 148: 4 off each side, 4 off
    // the top and 64 off the bottom.
    fill(back, {.left = 4, .right = 4, .top = 4, .bottom = kTextArea});
    shape(back, Theme::shade(tierColor, kPictureShade), Theme::corner - 2);
    scene::Object& stripe = uiObject(back, "Stripe");
    alongBottom(stripe, kStripe);
    shape(stripe, tierColor, 0);
    scene::Object& picture = uiObject(back, "Picture");
    // The slot ends above the stripe, which lies along the bottom of the same panel, so a picture
    // never covers it.
    fill(picture, {.left = Theme::space(1),
                   .right = Theme::space(1),
                   .top = Theme::space(1),
                   .bottom = kStripe + Theme::space(1)});

    // The vertical insets depend on the card's height, to keep the name in the text area at any
    // size. At 216 the top inset is 156 and the bottom one 28, a box 32 high. The extra 4 at the
    // left is the panel's own inset.
    ui::Text& nameText = labelChild(parts.object, "Name", title, {.face = Face::Title, .size = TypeSize::Body},
                                    {.left = Theme::space(1) + 4,
                                     .right = Theme::space(1),
                                     .top = size.y - kTextArea + 4,
                                     .bottom = kTextArea / 2 - 4});
    // The name joins the button's look and so follows its state colours. The quality label is left
    // out on purpose of the call below, because it has to keep the tier's colour.
    parts.look.addContent(nameText);
    ui::Text& qualityText = labelChild(parts.object, "Quality", quality,
                                       {.face = Face::Sentence, .size = TypeSize::Caption, .color = tierColor},
                                       {.left = Theme::space(1) + 4,
                                        .right = Theme::space(1),
                                        .top = size.y - kTextArea / 2 - 4,
                                        .bottom = Theme::space(1)});
    return {parts.object, parts.button, parts.look, picture, nameText, qualityText};
}

void setCardPicture(const CardParts& card, render::Sprite sprite) {
    auto& image = card.picture.getOrAdd<ui::Image>();
    // The image must not catch the pointer, or a tap on the picture would not reach the card's
    // button.
    image.setPointerTarget(false);
    image.setPreservesAspect(true);
    image.setSprite(std::move(sprite));
}

void setCardCamera(const CardParts& card, core::Handle<render::Camera> camera) {
    card.picture.getOrAdd<ui::CameraView>().setCamera(std::move(camera));
}

void setCardIcon(const CardParts& card, Icon icon) { setPictureIcon(card.picture, icon); }

// The icon sits in a child of its own, found by name on later calls. drawIcon clears the shape
// first, so a new icon replaces the old one. Only the flat shape is drawn, without the relief that
// iconChild adds.
void setPictureIcon(scene::Object& picture, Icon icon) {
    scene::Object* holder = picture.findChild("Icon");
    if (!holder) {
        holder = &uiObject(picture, "Icon");
        fill(*holder, {Theme::space(2), Theme::space(2), Theme::space(2), Theme::space(2)});
    }
    auto& shape = holder->getOrAdd<ui::VectorShape>();
    shape.setColor(Theme::text);
    drawIcon(shape, icon);
}

} // namespace scenes::kit
