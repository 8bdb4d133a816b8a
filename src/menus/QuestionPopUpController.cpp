/*
 * Both buttons end in `reply`, which raises the answer and then destroys the root of the popup's
 * hierarchy, not just the object that carries this behaviour.
 */
#include "menus/QuestionPopUpController.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"

namespace menus {

core::Event<bool> QuestionPopUpController::QuestionAnsweredEvent;

namespace {
const core::ResetOnRestart resetAnswers{[] { QuestionPopUpController::QuestionAnsweredEvent.clear(); }};
}

void QuestionPopUpController::createQuestion(std::string_view questionString) {
    if (questionText) questionText->setText(questionString);
}

void QuestionPopUpController::reply(bool confirmed) {
    QuestionAnsweredEvent.raise(confirmed);
    object().root().destroy();
}

} // namespace menus
