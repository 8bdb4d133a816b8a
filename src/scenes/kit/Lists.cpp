/*
 * Builds a vertically scrolled viewport with its content, empty message and scroll indicator. The
 * column and grid versions share one builder and differ only in the layout group that their
 * callback adds to the content.
 */
#include "scenes/kit/Lists.h"

#include "platform/ui/GridLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/EmptyListMessage.h"
#include "scenes/kit/ScrollIndicator.h"

namespace scenes::kit {
namespace {

constexpr float kIndicatorWidth = 4;

// Calls `arrange` once, before returning, and does not keep it.
ListParts list(scene::Object& parent, std::string_view name, std::string_view whyEmpty,
               const std::function<void(scene::Object&)>& arrange) {
    scene::Object& object = uiObject(parent, name);
    // The viewport takes the finger everywhere, also between entries, so that the list can be dragged anywhere.
    object.add<ui::Image>().setColor(core::kClear);
    object.add<ui::Mask>();
    auto& scroll = object.add<ui::ScrollRect>();
    scroll.setAxes(false, true);

    scene::Object& content = uiObject(object, "Content");
    auto& rect = content.getOrAdd<ui::RectTransform>();
    // Anchors and pivot lie on the viewport's top edge, so the content matches its width, starts
    // with no height and grows downwards as the layout group fits it. The first entry thus starts
    // at the top.
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, 0});
    arrange(content);
    scroll.setContent(&rect);

    // The message belongs to the viewport, not the content, so it is neither laid out as an entry
    // nor scrolled away.
    ui::Text& message = labelChild(
        object, "Empty", whyEmpty,
        {.face = Face::Sentence, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center, .wraps = true},
        {.left = Theme::space(4), .right = Theme::space(4)});
    object.add<EmptyListMessage>().setParts(content, message);

    scene::Object& track = uiObject(object, "ScrollIndicator");
    // Narrows the stretched rectangle to the right edge; the offsets, measured from these anchors,
    // then make it a strip 4 units wide.
    fill(track).setAnchors({1, 0}, {1, 1});
    track.get<ui::RectTransform>()->setOffsets({-kIndicatorWidth, 0}, {0, 0});
    shape(track, Theme::line.withAlpha(0.5f), kIndicatorWidth / 2).setPointerTarget(false);
    scene::Object& thumb = uiObject(track, "Thumb");
    auto& thumbRect = thumb.getOrAdd<ui::RectTransform>();
    thumbRect.setAnchors({0, 1}, {1, 1});
    shape(thumb, Theme::quietText, kIndicatorWidth / 2).setPointerTarget(false);
    // The indicator component sits on the list's object, which stays active while the track is
    // hidden.
    track.setActive(false);
    object.add<ScrollIndicator>().setParts(scroll, track, thumbRect);
    return {object, scroll, content, message};
}

} // namespace

ListParts scrollList(scene::Object& parent, std::string_view name, std::string_view whyEmpty) {
    return list(parent, name, whyEmpty, [](scene::Object& content) {
        auto& column = content.add<ui::ColumnLayout>();
        // Width comes from the anchors and only the height follows the entries, which gives the
        // scroll its range.
        column.setFitsContent(false, true);
        column.setFillsAcross(true);
        column.setSpacing(Theme::space(1));
    });
}

ListParts scrollGrid(scene::Object& parent, std::string_view name, core::Vec2 cell, std::string_view whyEmpty) {
    return list(parent, name, whyEmpty, [cell](scene::Object& content) {
        auto& grid = content.add<ui::GridLayout>();
        grid.setCellSize(cell);
        grid.setSpacing({Theme::space(2), Theme::space(2)});
        grid.setFitsContent(false, true);
    });
}

} // namespace scenes::kit
