#include "platform/storage/StoredSettings.h"

#include "platform/core/Provided.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace storage {
namespace {

namespace fs = std::filesystem;
using Access = SettingsFile::Access;

// About two seconds: a broken disk must not slow every frame.
constexpr int kCommitsBetweenRetries = 120;

} // namespace

StoredSettings::StoredSettings(const fs::path& folder) : path_(folder / "settings.db") {
    const auto failure = open(values_);
    // Rows kept from a damaged file wait in memory for a file that can take them.
    if (!failure || !pending_.empty()) return;

    // A folder that cannot be written may still hold the player's progress.
    SettingsFile readOnly{path_, Access::ReadOnly};
    values_ = readOnly.readAll();
    hasReadTheFile_ = !readOnly.failure();
    if (!hasReadTheFile_ && failure->hasRows) {
        values_ = SettingsFile::salvage(path_);
        hasReadTheFile_ = !values_.empty();
    }
}

StoredSettings::~StoredSettings() { flush(); }

template <class T>
const T* StoredSettings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int StoredSettings::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float StoredSettings::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string StoredSettings::getText(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string{fallback};
}

void StoredSettings::set(std::string_view key, Value value) {
    // The file gives no such number back, and memory must agree with it.
    if (const float* real = std::get_if<float>(&value); real && !std::isfinite(*real)) value = {};

    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    pending_[std::string{key}] = value;
    values_[std::string{key}] = std::move(value);
}

void StoredSettings::commit() {
    if (commitsToSkip_ > 0) {
        --commitsToSkip_;
    } else if (!writePending()) {
        commitsToSkip_ = kCommitsBetweenRetries;
    }
}

bool StoredSettings::flush() {
    if (!writePending()) return false;
    if (file_) file_->flush();
    return true;
}

std::optional<SettingsFile::Failure> StoredSettings::connect(Values& stored) {
    std::error_code leftToTheOpening;
    fs::create_directories(path_.parent_path(), leftToTheOpening);
    // A file that cannot be written gives the log and its shared index, made beside it, its own rights, and they would
    // refuse every write long after the file itself can be written again. They get the right back where the file has
    // it; the index is made again from the log otherwise, and no other copy of the game has it open.
    if (access(path_.c_str(), W_OK) == 0) {
        for (const char* side : {"-wal", "-shm"}) {
            const std::string name = path_.string() + side;
            if (!fs::exists(name, leftToTheOpening) || access(name.c_str(), W_OK) == 0) continue;
            fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                            leftToTheOpening);
            if (access(name.c_str(), W_OK) != 0 && std::string_view{side} == "-shm") fs::remove(name, leftToTheOpening);
        }
    }
    stored = file_.emplace(path_, Access::ReadWrite).readAll();
    auto failure = file_->failure();
    if (failure) file_.reset();
    return failure;
}

std::optional<SettingsFile::Failure> StoredSettings::open(Values& stored) {
    auto failure = connect(stored);
    if (failure && failure->isDamage) {
        Values salvaged = failure->hasRows ? SettingsFile::salvage(path_) : Values{};
        if (const std::optional<std::string> problem = setAside(failure->reason, !salvaged.empty())) {
            reportUnreadable(failure->reason, *problem);
            return failure;
        }
        failure = connect(stored);
        if (!failure && !salvaged.empty()) {
            stored = std::move(salvaged);
            file_->write(stored);
            if (file_->failure()) {
                // The rows stay in memory and pending, so that a later commit writes them.
                failure = file_->failure();
                file_.reset();
                pending_.insert(stored.begin(), stored.end());
            }
        }
    }
    if (failure) reportUnsaved(failure->reason);
    return failure;
}

std::optional<std::string> StoredSettings::setAside(const std::string& reason, bool isMended) {
    std::error_code error;
    std::string newName;
    for (int number = 1; newName.empty() || fs::exists(newName, error); ++number) {
        newName = fmt::format("{}.unreadable-{}", path_.string(), number);
    }
    fs::rename(path_, newName, error);
    if (error) return explained(error.message());
    for (const char* side : {"-wal", "-shm", "-journal"})
        fs::rename(path_.string() + side, newName + side, error);

    if (isMended) {
        report(Trouble::Mended,
               fmt::format("The saved progress was damaged ({}). Everything in it that could still be read is kept, "
                           "and the damaged file is kept as {}.",
                           reason, newName));
    } else {
        report(Trouble::StartedAnew,
               fmt::format("The saved progress could not be read ({}). It is kept as {}, and the game starts anew.",
                           reason, newName));
    }
    return std::nullopt;
}

bool StoredSettings::reconnect() {
    // What could not be read was not loaded either, so a file set aside now loses nothing.
    Values stored;
    if (open(stored)) return false;
    if (!hasReadTheFile_ && !stored.empty()) {
        file_.reset();
        reportUnsaved("it holds progress that could not be loaded; restart the game to get that back");
        return false;
    }
    hasReadTheFile_ = true;
    // The file may have been removed meanwhile, so it gets everything that it lacks.
    for (const auto& entry : values_) {
        if (!stored.contains(entry.first)) pending_.insert(entry);
    }
    return true;
}

bool StoredSettings::writePending() {
    if (pending_.empty()) return true;
    const bool isRetry = !file_;
    if (isRetry && !reconnect()) return false;

    file_->write(pending_);
    if (file_->failure()) {
        const std::string reason = file_->failure()->reason;
        file_.reset();
        reportUnsaved(reason);
        return false;
    }
    pending_.clear();
    if (isRetry) trouble_.clear();
    return true;
}

std::optional<StoredSettings::Trouble> StoredSettings::takeUntoldTrouble() {
    if (told_ >= arisen_.size()) return std::nullopt;
    return arisen_[told_++];
}

void StoredSettings::report(Trouble kind, std::string sentence) {
    if (sentence == trouble_) return;
    if (std::ranges::find(arisen_, kind) == arisen_.end()) arisen_.push_back(kind);
    trouble_ = std::move(sentence);
    core::logError("{}", trouble_);
    troubleArose.raise();
}

void StoredSettings::reportUnsaved(std::string_view reason) {
    report(Trouble::Unsaved, fmt::format("Progress cannot be saved to {} ({}). The game goes on, and keeps trying.",
                                         path_.string(), explained(reason)));
}

void StoredSettings::reportUnreadable(std::string_view reason, std::string_view problem) {
    report(
        Trouble::Unsaved,
        fmt::format("The saved progress in {} could not be read ({}), and it cannot be set aside ({}). The game goes "
                    "on without it, leaves the file as it is, and saves nothing until it can.",
                    path_.string(), reason, problem));
}

std::string StoredSettings::explained(std::string_view reason) const {
    // The library names the file it failed on, where the player needs to know which folder to mend.
    if (access(path_.parent_path().c_str(), W_OK | X_OK) != 0) {
        return fmt::format("the folder {} cannot be written", path_.parent_path().string());
    }
    return std::string{reason};
}

StoredSettings& settings() { return core::Provided<StoredSettings>::get(); }

} // namespace storage
