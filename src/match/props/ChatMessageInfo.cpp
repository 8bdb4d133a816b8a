/*
 * Moves the text into the record and reads the clock once, at construction.
 */
#include "match/props/ChatMessageInfo.h"

namespace match {

ChatMessageInfo::ChatMessageInfo(chatMessageType msgType, std::string msgText, const scene::GameTime& clock)
    : messageType(msgType), messageText(std::move(msgText)), timeMade(clock.sinceSceneLoad()) {}

} // namespace match
