#pragma once

#include "platform/core/Event.h"
#include "platform/storage/SettingsFile.h"

#include <string_view>
#include <vector>

namespace storage {

// The key-value store that survives between runs: `settings.db` in the data folder, one SQLite table
// settings(key TEXT PRIMARY KEY, value) of INTEGER, REAL or TEXT values. Reads come from memory; the keys changed since
// the last commit reach the file at the next one, all together or not at all, so a process killed at any moment leaves
// its last whole commit.
//
// Whatever happens to the disk, the store keeps working in memory and never writes over data that it has not read. A
// file that is not a settings file is renamed to "settings.db.unreadable-N", or left alone where that is impossible; a
// damaged settings file is renamed the same way, after every row that still reads has been copied into a new one; a
// commit that fails is tried again a little later. Each trouble is logged once, as a sentence for the player, and its
// kind is kept for the game to tell. Only one process may use a data folder at a time: see FolderLock.
class StoredSettings {
public:
    enum class Trouble {
        Unsaved,     // Progress cannot be written just now; it is kept in memory and written once it can be.
        StartedAnew, // The file could not be read at all, and was set aside: the game started without it.
        Mended,      // The file was damaged: what still read is kept in a new file, the damaged one set aside.
    };

    // Reads the file. One that is damaged is set aside under another name.
    explicit StoredSettings(const std::filesystem::path& folder);
    ~StoredSettings();

    bool has(std::string_view key) const { return values_.contains(key); }

    // The fallback where the key is missing or holds another kind.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setText(std::string_view key, std::string value) { set(key, std::move(value)); }

    // Call it once a frame. After a failure the changes stay pending, and it tries again a little later.
    void commit();

    // Commits now and waits for the disk: for focus loss and exit. False if changes are still pending.
    bool flush();

    // The last thing that went wrong, as a sentence for the player; empty when nothing has, or saving works again.
    const std::string& trouble() const { return trouble_; }
    // Each kind of trouble that has arisen since the store was made, in the order of its first time.
    const std::vector<Trouble>& troublesArisen() const { return arisen_; }
    // The first kind that has arisen and has not been taken yet, so that the player is told of each kind once a run.
    std::optional<Trouble> takeUntoldTrouble();
    core::Event<> troubleArose;

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::optional<SettingsFile::Failure> connect(Values& stored);
    std::optional<SettingsFile::Failure> open(Values& stored);
    std::optional<std::string> setAside(const std::string& reason, bool isMended);
    bool reconnect();
    bool writePending();
    void report(Trouble kind, std::string sentence);
    void reportUnsaved(std::string_view reason);
    void reportUnreadable(std::string_view reason, std::string_view problem);
    std::string explained(std::string_view reason) const;

    std::filesystem::path path_;
    std::optional<SettingsFile> file_;
    Values values_;
    Values pending_;
    bool hasReadTheFile_ = true;
    int commitsToSkip_ = 0;
    std::string trouble_;
    std::vector<Trouble> arisen_;
    std::size_t told_ = 0;
};

// The running game's store.
StoredSettings& settings();

} // namespace storage
