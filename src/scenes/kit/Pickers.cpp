/*
 * Builds a drop-down from a header button, a list of option buttons hanging below it and a
 * behaviour component on the header that connects them. A click on the header toggles the list,
 * and a click on an option passes its index to the behaviour.
 */
#include "scenes/kit/Pickers.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/StackLayout.h"

namespace scenes::kit {
namespace {

// The open list is drawn over the rest of its screen, below popups.
constexpr int kOpenListSortOrder = 5;

} // namespace

DropDownParts dropDown(scene::Object& parent, std::string_view name, std::span<const std::string_view> options,
                       int chosen, float width) {
    ButtonParts header = secondaryButton(parent, name, options.empty() ? "" : options[0], std::nullopt, width);
    header.label->setAlignment(text::HorizontalAlign::Left, text::VerticalAlign::Middle);
    ui::VectorShape& chevron = iconChild(header.object, Icon::ChevronDown, Theme::quietText, Theme::space(3));
    placeAt(chevron.object(), {1, 0.5f}, {-Theme::space(2), 0}, {Theme::space(3), Theme::space(3)});
    // The larger right inset keeps the text clear of the chevron.
    header.label->object().get<ui::RectTransform>()->setOffsets({Theme::space(2), Theme::space(1)},
                                                                {-Theme::space(6), -Theme::space(1)});

    scene::Object& list = uiObject(header.object, "Options");
    // Must agree with the padding and spacing of 4 set below. Three options take three buttons,
    // two gaps and two paddings, or 3 * (touchTarget + 4) + 4; Theme::space(1) takes the place of
    // that last 4.
    const float height = static_cast<float>(options.size()) * (Theme::touchTarget + 4) + Theme::space(1);
    auto& rect = list.getOrAdd<ui::RectTransform>();
    // Bottom anchors with a top pivot hang the list under the header at the same width, 4 units
    // lower.
    rect.setAnchors({0, 0}, {1, 0});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, height});
    rect.setAnchoredPosition({0, -4});
    list.add<ui::Canvas>().setSortOrder(kOpenListSortOrder);
    shape(list, Theme::line).setPointerTarget(true);
    auto& column = list.add<ui::ColumnLayout>();
    column.setFillsAcross(true);
    column.setPadding(4);
    column.setSpacing(4);

    auto& behaviour = header.object.add<DropDown>();
    DropDownParts parts{header.object, behaviour, header, {}};
    // The behaviour gets its own strings, because the views in `options` need not outlive this
    // call.
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < options.size(); ++i) {
        texts.emplace_back(options[i]);
        ButtonParts option = makeButton(list, options[i], options[i], std::nullopt, {width, Theme::touchTarget},
                                        secondaryStyle(), TypeSize::Body);
        option.label->setAlignment(text::HorizontalAlign::Left, text::VerticalAlign::Middle);
        // The index is captured by value, so each button keeps its own after the loop moves on.
        option.button.onClick.subscribe(&behaviour,
                                        [chooser = &behaviour, i] { chooser->choose(static_cast<int>(i)); });
        parts.options.push_back(option);
    }
    header.button.onClick.subscribe(&behaviour, &DropDown::toggleOpen);
    // The behaviour needs its label and texts before the first choice is made; `chosen` is an
    // index into `options`.
    behaviour.setParts(*header.label, list, std::move(texts));
    behaviour.choose(chosen);
    return parts;
}

} // namespace scenes::kit
