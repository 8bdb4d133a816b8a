#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// A choice of one among a few: the header shows the chosen option and a chevron; a tap opens the options below it,
// over everything else on the screen, and a tap on one chooses it, closes the list and raises `onChanged`.
namespace scenes::kit {

class DropDown : public scene::Behaviour {
public:
    core::Event<int> onChanged;

    void setParts(ui::Text& header, scene::Object& list, std::vector<std::string> options);

    int chosen() const { return chosen_; }
    void choose(int index);
    void toggleOpen();
    void close();

private:
    core::Handle<ui::Text> header_;
    core::Handle<scene::Object> list_;
    std::vector<std::string> options_;
    int chosen_ = 0;
};

} // namespace scenes::kit
