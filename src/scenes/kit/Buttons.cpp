/*
 * Every button here comes out of makeButton: the four named functions only choose a size, a style
 * and a type size for it. makeButton puts the image, the button and the look on one object, hangs
 * the icon and the label below it, and hands those two to the look as its content. The style
 * functions hold nothing but colours, a face and a content for each of three states.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/ClickSound.h"

namespace scenes::kit {
namespace {

// An icon beside a label is drawn at half the button's height, which matches the cap height of the label's type.
constexpr float kIconShare = 0.5f;

} // namespace

// A disabled control keeps its shape but sinks back: a darker face and a dimmed content that still reads.
constexpr core::Color kDisabledFace = Theme::shade(Theme::raisedPanel, -0.3f);
constexpr core::Color kDisabledContent = Theme::shade(Theme::quietText, -0.35f);

// Pressing darkens only the face and leaves the content colour alone. The disabled pair is the
// raised panel and the quiet text undarkened, so a disabled main action still stands out from a
// disabled secondary button, which uses darkened versions of the same two colours.
ButtonStyle mainActionStyle() {
    return {.normal = {Theme::mainAction, Theme::onMainAction},
            .pressed = {Theme::shade(Theme::mainAction, -0.22f), Theme::onMainAction},
            .disabled = {Theme::raisedPanel, Theme::quietText}};
}

ButtonStyle secondaryStyle() {
    return {.normal = {Theme::raisedPanel, Theme::text},
            .pressed = {Theme::line, Theme::text},
            .disabled = {kDisabledFace, kDisabledContent}};
}

// At rest and when disabled the face has zero alpha, so only the content is seen; a press fills
// the face with the line colour.
ButtonStyle quietStyle() {
    return {.normal = {Theme::raisedPanel.withAlpha(0), Theme::quietText},
            .pressed = {Theme::line, Theme::text},
            .disabled = {Theme::raisedPanel.withAlpha(0), kDisabledContent}};
}

ButtonParts makeButton(scene::Object& parent, std::string_view name, std::string_view text, std::optional<Icon> icon,
                       core::Vec2 size, const ButtonStyle& style, TypeSize textSize) {
    scene::Object& object = uiObject(parent, name);
    setPreferredSize(object, size);
    auto& background = object.add<ui::Image>();
    background.setCornerRadius(Theme::corner);
    auto& button = object.add<ui::Button>();
    button.setTargetGraphic(&background);
    auto& look = object.add<ButtonLook>();

    // The label stays null without a text and the icon stays null without an icon, so callers must
    // check them before use.
    ButtonParts parts{.object = object, .button = button, .background = background, .look = look, .size = size};
    std::vector<ui::Graphic*> content;
    // Rounded to a whole size: a height of 49 gives 24.5, which becomes 25.
    const float iconSize = std::round(size.y * kIconShare);
    // Without a text the icon stays where iconChild puts it, in the middle of the button.
    if (icon && text.empty()) {
        parts.icon = &iconChild(object, *icon, Theme::text, iconSize);
        content.push_back(parts.icon);
    }
    if (!text.empty()) {
        const float inset = Theme::space(2);
        // The label's left edge moves right to make room for an icon. At a height of 48 the icon
        // is 24 wide, so the label starts at space(2) + 24 + space(1), and its text is centred in
        // what remains, not in the whole button.
        float left = inset;
        if (icon) {
            parts.icon = &iconChild(object, *icon, Theme::text, iconSize);
            placeAt(parts.icon->object(), {0, 0.5f}, {inset, 0}, {iconSize, iconSize});
            content.push_back(parts.icon);
            left += iconSize + Theme::space(1);
        }
        parts.label = &labelChild(object, "Label", text,
                                  {.face = Face::Title, .size = textSize, .horizontal = text::HorizontalAlign::Center},
                                  {.left = left, .right = inset, .top = Theme::space(1), .bottom = Theme::space(1)});
        content.push_back(parts.label);
    }
    // With neither icon nor text the content is empty here, as for a card; labels made later join
    // through the look's addContent.
    look.setStyle(style);
    look.setParts(button, background, content);
    // The click comes first, before whatever the screen bound, so that it sounds even if the screen goes away.
    button.onClick.subscribe(&look, [shown = &look] { playClick(shown->object()); });
    return parts;
}

ButtonParts mainActionButton(scene::Object& parent, std::string_view name, std::string_view text,
                             std::optional<Icon> icon, float width) {
    return makeButton(parent, name, text, icon, {width, Theme::touchTarget + Theme::space(1)}, mainActionStyle(),
                      TypeSize::Title);
}

ButtonParts secondaryButton(scene::Object& parent, std::string_view name, std::string_view text,
                            std::optional<Icon> icon, float width) {
    return makeButton(parent, name, text, icon, {width, Theme::touchTarget}, secondaryStyle(), TypeSize::Body);
}

ButtonParts iconButton(scene::Object& parent, std::string_view name, Icon icon) {
    return makeButton(parent, name, "", icon, {Theme::touchTarget, Theme::touchTarget}, secondaryStyle(),
                      TypeSize::Body);
}

ButtonParts closeButton(scene::Object& parent, std::string_view name) {
    return makeButton(parent, name, "", Icon::Close, {Theme::touchTarget, Theme::touchTarget}, quietStyle(),
                      TypeSize::Body);
}

} // namespace scenes::kit
