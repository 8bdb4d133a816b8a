#pragma once

#include "platform/first_person/PlayerInput.h"
#include "platform/scene/Behaviour.h"

// The player's one-shot actions that the first-person rig leaves to the game, from touch buttons and keys alike: the
// scope's press and release go to `GlobalVars` (where the scope reads them), and next, previous, drop, swap and the
// four slots go to the carousel. On a keyboard the buy, scoreboard and pause keys open those screens from the fight's
// screens and close them again, as their buttons do: buying only while a buy button is on show. Sits on the player's
// root, beside its input relay.
namespace scenes::match::player {

class PlayerActions : public scene::Behaviour {
protected:
    void onStart() override;

private:
    void pressed(first_person::Action action);
    void openOrClose(first_person::Action action);
};

} // namespace scenes::match::player
