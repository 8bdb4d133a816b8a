#pragma once

#include "platform/ui/CanvasGroup.h"
#include "scenes/kit/Buttons.h"

// Panels and popups. A popup is its own canvas above the screen: a dimmer over everything that takes every touch
// behind it, a frame in the middle with its title and close button, a body for its content and a row of actions at
// the bottom, right-aligned, the main action last. Its group's transparency is what a fade moves.
//
//     auto popup = kit::questionPopup(world, "Remove the sticker?", "Remove", "Cancel");
//     popup.confirm->button.onClick.subscribe(this, &StickerEditor::removeConfirmed);
namespace scenes::kit {

inline constexpr int kPopupSortOrder = 10;
inline constexpr core::Vec2 kPopupSize{640, 400};

// What a popup's frame takes above and below its body: the title's band and the actions' band, with their gaps.
inline constexpr float kPopupTitleHeight = 72;
inline constexpr float kPopupActionsHeight = Theme::touchTarget + Theme::space(1);
inline constexpr float kPopupBodyTop = kPopupTitleHeight + Theme::space(2);
inline constexpr float kPopupBodyBottom = kPopupActionsHeight + Theme::space(3);

// A flat panel filling its object; raised panels stand on panels.
ui::Image& panel(scene::Object& object, bool raised = false);

struct PopupParts {
    scene::Object& root;
    ui::CanvasGroup& group;
    scene::Object& frame;
    ui::Text& title;
    scene::Object& body;
    scene::Object& actions;
    ButtonParts close;
};

PopupParts popupFrame(scene::World& world, std::string_view name, std::string_view title, core::Vec2 size = kPopupSize);

// The same on a root that exists already, such as a template's.
PopupParts popupFrame(scene::Object& root, std::string_view title, core::Vec2 size = kPopupSize);

// For a message that needs no title: the frame's head, its title, rule and close button, is not shown, and the body
// takes its room, so that no empty strip stands above the message. A message or question popup without a title is
// made so.
void withoutHead(PopupParts& popup);

struct MessagePopupParts {
    PopupParts popup;
    ui::Text& message;
    std::optional<ButtonParts> confirm;
    std::optional<ButtonParts> cancel;
};

// One message and one button, which closes it.
MessagePopupParts alertPopup(scene::World& world, std::string_view title, std::string_view message,
                             std::string_view button);
MessagePopupParts alertPopup(scene::Object& root, std::string_view title, std::string_view message,
                             std::string_view button);

// A question with a confirming main action and a cancel beside it.
MessagePopupParts questionPopup(scene::World& world, std::string_view title, std::string_view question,
                                std::string_view confirm, std::string_view cancel);
MessagePopupParts questionPopup(scene::Object& root, std::string_view title, std::string_view question,
                                std::string_view confirm, std::string_view cancel);

} // namespace scenes::kit
