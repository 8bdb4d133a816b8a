/*
 * Locks the folder itself through a descriptor that stays open as long as the object, since
 * closing it gives up the lock.
 */
#include "platform/storage/FolderLock.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace storage {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB fails at once instead of waiting; EWOULDBLOCK sets a lock held elsewhere apart from
    // other failures.
    heldByAnother_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (heldByAnother_) {
        core::logError("Talmorix is already running with the data folder {}. Close that copy first.", folder.string());
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

} // namespace storage
