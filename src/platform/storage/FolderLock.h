#pragma once

#include <filesystem>

namespace storage {

// Claims a data folder for this process, until the object goes or the process dies. A folder that cannot be made or
// locked is no obstacle: only another running game is.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // If so, the constructor has logged why the game cannot start.
    bool isHeldByAnother() const { return heldByAnother_; }

private:
    int descriptor_ = -1;
    bool heldByAnother_ = false;
};

} // namespace storage
