#pragma once

#include "platform/scene/Routine.h"

#include <memory>
#include <string>

namespace net {

// One post to the web service and, once it has ended, its outcome. The web service fills it in between frames; its
// asker only reads it. Dropping every copy of the pointer before the end gives the request up.
class Request {
public:
    enum class State { Waiting, Answered, Failed };

    State state() const { return state_; }
    bool isDone() const { return state_ != State::Waiting; }
    bool succeeded() const { return state_ == State::Answered; }

    // The whole reply: text that came with a 2xx status, empty otherwise.
    const std::string& text() const { return text_; }

    // The HTTP status; 0 if none came.
    int status() const { return status_; }

    // Why it failed, in words for the log.
    const std::string& failure() const { return failure_; }

    const std::string& path() const { return path_; }

    explicit Request(std::string path) : path_(std::move(path)) {}
    void answer(int status, std::string text);
    void fail(int status, std::string why);

private:
    std::string path_;
    State state_ = State::Waiting;
    int status_ = 0;
    std::string text_;
    std::string failure_;
};

using RequestPointer = std::shared_ptr<const Request>;

// Waits until the request has ended, one way or the other.
inline auto untilDone(const RequestPointer& request) {
    return scene::until([&request] { return !request || request->isDone(); });
}

} // namespace net
