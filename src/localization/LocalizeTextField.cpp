/*
 * Replaces keys shown in UI texts with their translations, either once at start or whenever code
 * writes a new text.
 */
#include "localization/LocalizeTextField.h"

#include "localization/LocalizationDataDictionary.h"
#include "platform/scene/Object.h"

namespace localization {

ui::Text& localized(ui::Text& text) {
    text.object().add<LocalizeTextField>();
    return text;
}

ui::Text& verbatim(ui::Text& text) {
    for (const auto& behaviour : text.object().behaviours())
        if (auto* translator = dynamic_cast<LocalizeDynamicTextField*>(behaviour.get()))
            translator->destroyBehaviourNow();
    return text;
}

void LocalizeTextField::onStart() {
    ui::Text* text = object().get<ui::Text>();
    if (!text || text->text().empty()) return;
    const std::string key = text->text();
    text->setText(LocalizationDataDictionary::GetLocalizedText(key));
}

void LocalizeDynamicTextField::onStart() {
    textField = object().get<ui::Text>();
    // An empty text leaves lastTextValue unset, so the first text written later is translated by
    // onLateUpdate.
    if (textField && !textField->text().empty()) translate();
}

void LocalizeDynamicTextField::onLateUpdate() {
    if (!textField || textField->text().empty()) return;
    // Without this test the translation just written would itself be looked up as a key in the
    // next frame.
    if (lastTextValue && textField->text() == *lastTextValue) return;
    translate();
}

void LocalizeDynamicTextField::translate() {
    const std::string key = textField->text();
    textField->setText(LocalizationDataDictionary::GetLocalizedText(key));
    // Read back from the component, since that is what onLateUpdate compares.
    lastTextValue = textField->text();
}

} // namespace localization
