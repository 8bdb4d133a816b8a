#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace core {

// A thread of its own that runs one task at a time beside its owner's: `start` hands it a task and returns at once,
// `wait` returns when the task is done and throws what the task threw. The thread lives as long as the object, so a
// task each frame costs no thread's start.
class SideThread {
public:
    SideThread();
    ~SideThread();

    // Runs the task on the side thread; the last task must have been waited for.
    void start(std::function<void()> task);
    // Waits for the task started last, if any.
    void wait();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> task_;
    std::exception_ptr failure_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace core
