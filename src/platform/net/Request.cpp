/*
 * Records how a post ended; either call ends the waiting, and a failure drops any reply text.
 */
#include "platform/net/Request.h"

namespace net {

void Request::answer(int status, std::string text) {
    state_ = State::Answered;
    status_ = status;
    text_ = std::move(text);
}

void Request::fail(int status, std::string why) {
    state_ = State::Failed;
    status_ = status;
    text_.clear();
    failure_ = std::move(why);
}

} // namespace net
