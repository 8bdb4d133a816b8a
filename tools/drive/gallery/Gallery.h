#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Panels.h"

#include <vector>

// What the developers' gallery of the kit does when its widgets are used: pages switch, arrows step, popups open and
// close, and the wallet counts. It shows that each widget binds as a screen of the game binds it.
namespace drive::gallery {

class Gallery : public scene::Behaviour {
public:
    void addPage(scene::Object& page);
    void showPage(int index);

    void setQualityLabel(ui::Text& label);
    void qualityDown();
    void qualityUp();

    void setGoldLabel(ui::Text& label);
    void addGold();

    void setAnswerLabel(ui::Text& label);
    void openAlert();
    void openQuestion();
    void openPanel();

    void openMenuScreen();

private:
    void showQuality();
    void bindClose(const scenes::kit::PopupParts& popup);
    void showAnswer(bool confirmed);

    std::vector<core::Handle<scene::Object>> pages_;
    core::Handle<ui::Text> quality_;
    core::Handle<ui::Text> gold_;
    core::Handle<ui::Text> answer_;
    int qualityIndex_ = 3;
    int goldAmount_ = 12500;
};

} // namespace drive::gallery
