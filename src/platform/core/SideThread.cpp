/*
 * Hands tasks to one worker thread, with `mutex_` guarding the task, the failure and both flags.
 * `start` sets `busy_`, `run` clears it once the task has ended, and `wait` sleeps until then.
 */
#include "platform/core/SideThread.h"

#include <cassert>

namespace core {

// `thread_` is the last member, so everything `run` uses exists before the thread starts.
SideThread::SideThread() : thread_([this] { run(); }) {}

SideThread::~SideThread() {
    {
        const std::scoped_lock lock{mutex_};
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SideThread::start(std::function<void()> task) {
    {
        const std::scoped_lock lock{mutex_};
        assert(!busy_);
        task_ = std::move(task);
        busy_ = true;
    }
    changed_.notify_all();
}

void SideThread::wait() {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [this] { return !busy_; });
    // The exchange clears the failure, so it is thrown only once.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void SideThread::run() {
    std::unique_lock lock{mutex_};
    while (true) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        // A task handed in before the end still runs, so that whoever waits for it is not left waiting.
        if (!busy_) return;
        std::function<void()> task = std::move(task_);
        // Holding the lock during the task would block the destructor and `wait` on the mutex.
        lock.unlock();
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            // An exception that left the thread's function would terminate the program.
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace core
