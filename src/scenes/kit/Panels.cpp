/*
 * Assembles popups in layers on a root object: a canvas with a group, a dimmer, then a frame
 * holding head, body and actions. Overloads that take a world create the root and forward to those
 * that take an existing one. Alerts and questions share a helper that builds the frame and
 * message, and then add their own buttons to the action row.
 */
#include "scenes/kit/Panels.h"

#include "platform/ui/StackLayout.h"

namespace scenes::kit {
namespace {

// Leaves both buttons empty for the callers to fill in; an alert never sets `cancel`, so test it
// before use.
MessagePopupParts messagePopup(scene::Object& root, std::string_view title, std::string_view message) {
    PopupParts popup = popupFrame(root, title, {560, 320});
    if (title.empty()) withoutHead(popup);
    ui::Text& text = labelChild(
        popup.body, "Message", message,
        {.face = Face::Sentence, .size = TypeSize::Body, .horizontal = text::HorizontalAlign::Center, .wraps = true});
    return {popup, text, std::nullopt, std::nullopt};
}

} // namespace

ui::Image& panel(scene::Object& object, bool raised) {
    return shape(object, raised ? Theme::raisedPanel : Theme::panel);
}

PopupParts popupFrame(scene::World& world, std::string_view name, std::string_view title, core::Vec2 size) {
    return popupFrame(world.create(name), title, size);
}

PopupParts popupFrame(scene::Object& root, std::string_view title, core::Vec2 size) {
    // Order 10 puts the popup above screens at the default 0 and above open drop-down lists at 5.
    screenCanvas(root, kPopupSortOrder);
    auto& group = root.add<ui::CanvasGroup>();

    scene::Object& dimmer = uiObject(root, "Dimmer");
    fill(dimmer);
    // It takes the pointer, so nothing behind the popup can be pressed.
    dimmer.add<ui::Image>().setColor(Theme::dimmer);

    scene::Object& frame = uiObject(root, "Frame");
    placeAt(frame, {0.5f, 0.5f}, {}, size);
    // A hairline of the line colour around the panel lifts the frame off the dimmed screen.
    shape(frame, Theme::line).setPointerTarget(true);
    scene::Object& inner = uiObject(frame, "Inner");
    // One unit on each side leaves the frame's own colour visible as a border: a frame of 640 by
    // 400 holds a panel of 638 by 398.
    fill(inner, {1, 1, 1, 1});
    panel(inner);

    scene::Object& head = uiObject(frame, "Head");
    alongTop(head, kPopupTitleHeight);
    // The wide right inset keeps a long title clear of the close button.
    ui::Text& titleText = labelChild(head, "Title", title, {.face = Face::Title, .size = TypeSize::Title},
                                     {.left = Theme::space(3), .right = Theme::touchTarget + Theme::space(2)});
    ButtonParts close = closeButton(head);
    placeAt(close.object, {1, 0.5f}, {-Theme::space(1), 0}, close.size);
    scene::Object& rule = uiObject(head, "Rule");
    // The edge is given as 0 because, left out, it would take the value of the inset and lift the
    // rule off the bottom of the head.
    alongBottom(rule, 1, Theme::space(3), 0);
    shape(rule, Theme::line, 0);

    scene::Object& body = uiObject(frame, "Body");
    fill(body, {.left = Theme::space(3), .right = Theme::space(3), .top = kPopupBodyTop, .bottom = kPopupBodyBottom});

    scene::Object& actions = uiObject(frame, "Actions");
    // Here the edge is left out, so the row also stands Theme::space(3) above the frame's bottom.
    // kPopupBodyBottom adds the same amount to the row's height, so the body ends exactly where
    // the row begins.
    alongBottom(actions, kPopupActionsHeight, Theme::space(3));
    auto& row = actions.add<ui::RowLayout>();
    row.setSpacing(Theme::space(2));
    row.setChildAlignment({1, 0.5f});
    return {root, group, frame, titleText, body, actions, close};
}

// Needs a popup from popupFrame, since it finds the head by its child name. The head is only
// deactivated, so the title and close button in the parts still refer to existing objects.
void withoutHead(PopupParts& popup) {
    popup.frame.findChild("Head")->setActive(false);
    // Sides and bottom repeat the values from popupFrame; only the top inset shrinks, from
    // kPopupBodyTop to Theme::space(3).
    popup.body.get<ui::RectTransform>()->setOffsets({Theme::space(3), kPopupBodyBottom},
                                                    {-Theme::space(3), -Theme::space(3)});
}

MessagePopupParts alertPopup(scene::World& world, std::string_view title, std::string_view message,
                             std::string_view button) {
    return alertPopup(world.create("AlertPopup"), title, message, button);
}

MessagePopupParts alertPopup(scene::Object& root, std::string_view title, std::string_view message,
                             std::string_view button) {
    MessagePopupParts parts = messagePopup(root, title, message);
    parts.confirm.emplace(mainActionButton(parts.popup.actions, "Confirm", button, Icon::Check, kSecondaryWidth));
    return parts;
}

MessagePopupParts questionPopup(scene::World& world, std::string_view title, std::string_view question,
                                std::string_view confirm, std::string_view cancel) {
    return questionPopup(world.create("QuestionPopup"), title, question, confirm, cancel);
}

MessagePopupParts questionPopup(scene::Object& root, std::string_view title, std::string_view question,
                                std::string_view confirm, std::string_view cancel) {
    MessagePopupParts parts = messagePopup(root, title, question);
    // Buttons line up in the order they are created, so cancel has to come first for the main
    // action to stand last.
    parts.cancel.emplace(secondaryButton(parts.popup.actions, "Cancel", cancel));
    parts.confirm.emplace(mainActionButton(parts.popup.actions, "Confirm", confirm, Icon::Check, kSecondaryWidth));
    return parts;
}

} // namespace scenes::kit
