#pragma once

#include "platform/scene/GameTime.h"

#include <string>

// One line of the match chat: who it is for, what it says, and when it was said. The match has no chat yet, so
// nothing makes these; the record fixes the shape that a chat panel would show.
namespace match {

enum class chatMessageType {
    SystemMessage = 0,
    PlayerToTeamMessage = 1,
    PlayerToPlayerMessage = 2,
    PlayerToAllMessage = 3,
    InfoMessage = 4
};

struct ChatMessageInfo {
    chatMessageType messageType = chatMessageType::SystemMessage;
    std::string messageText;
    float timeMade = 0; // Seconds since the scene was loaded.

    // Stamped with the scene's clock as it is made.
    ChatMessageInfo(chatMessageType msgType, std::string msgText, const scene::GameTime& clock);
};

} // namespace match
