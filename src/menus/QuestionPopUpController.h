#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <string_view>

// A yes/no question. The asker instantiates "Prefabs/QuestionPopUp", calls `createQuestion`, then subscribes to the
// one process-wide `QuestionAnsweredEvent` (true = confirmed), and unsubscribes in its handler. An answer reaches
// every subscriber, and the popup is destroyed at once, without a fade.
namespace menus {

inline constexpr std::string_view kQuestionPopUp = "Prefabs/QuestionPopUp";

class QuestionPopUpController : public scene::Behaviour {
public:
    static core::Event<bool> QuestionAnsweredEvent;

    core::Handle<ui::Text> questionText;

    // The question may hold colour markup.
    void createQuestion(std::string_view questionString);
    void confirmClicked() { reply(true); }
    void cancelClicked() { reply(false); }

private:
    void reply(bool confirmed);
};

} // namespace menus
