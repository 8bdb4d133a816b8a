#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

// The two components that show a UI text in the chosen language, placed beside the text on its object.
//
// `LocalizeTextField` is for texts fixed in the scene: when it starts it replaces the text with its translation, once.
// `LocalizeDynamicTextField` is for texts that code sets while the screen is shown: it also translates, after every
// frame's updates, each text that differs from what it last wrote, so a key written by code is translated before the
// frame is drawn. Both pass everything through `LocalizationDataDictionary::GetLocalizedText`, so a text that is no
// key (a number, a player's name) stays as it is; the empty text is never looked up. A change of language reaches
// texts as their components start again, with the next scene.
namespace localization {

class LocalizeTextField : public scene::Behaviour {
protected:
    void onStart() override;
};

class LocalizeDynamicTextField : public scene::Behaviour {
protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void translate();

    core::Handle<ui::Text> textField;
    std::optional<std::string> lastTextValue;
};

// Puts a `LocalizeTextField` beside a text fixed in the scene and gives the text back, for building screens.
ui::Text& localized(ui::Text& text);

// Keeps a text as code writes it, in every language: for names, such as a weapon model's own spelling on its card.
ui::Text& verbatim(ui::Text& text);

} // namespace localization
