/*
 * Keeps the chosen index, the header text and the open state of the list in step. An index outside
 * the options changes nothing.
 */
#include "scenes/kit/DropDown.h"

namespace scenes::kit {

void DropDown::setParts(ui::Text& header, scene::Object& list, std::vector<std::string> options) {
    header_ = &header;
    list_ = &list;
    options_ = std::move(options);
    list.setActive(false);
    choose(chosen_);
}

void DropDown::choose(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) return;
    const bool changed = index != chosen_;
    chosen_ = index;
    if (ui::Text* header = header_) header->setText(options_[static_cast<std::size_t>(index)]);
    close();
    // Raised last, with the list already closed, and not when the same option is chosen again.
    if (changed) onChanged.raise(index);
}

void DropDown::toggleOpen() {
    if (scene::Object* list = list_) list->setActive(!list->isActiveSelf());
}

void DropDown::close() {
    if (scene::Object* list = list_) list->setActive(false);
}

} // namespace scenes::kit
