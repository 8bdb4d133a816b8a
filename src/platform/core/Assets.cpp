/*
 * Finds content files below one folder beside the program, lists them and reads them whole. Asset
 * names go through `locate`, whose empty path for a refused name then behaves like a file that
 * isn't there.
 */
#include "platform/core/Assets.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace core {
namespace {

namespace fs = std::filesystem;

fs::path locate(std::string_view path) {
    // A leading slash would make `/` drop the folder on its left, and a zero byte would end the
    // name early in system calls. The length 1 is needed because "\0" alone reads as an empty
    // text.
    if (path.starts_with('/') || contains(path, "..") || contains(path, {"\0", 1})) return {};
    return sharedFolder() / "assets" / path;
}

} // namespace

const fs::path& sharedFolder() {
    static const fs::path folder = [] {
        std::error_code ignored;
        // From <top>/bin/game, two steps up give <top>.
        return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "talmorix";
    }();
    return folder;
}

bool assetExists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(locate(path), ignored);
}

std::optional<std::string> readAsset(std::string_view path) { return readFile(locate(path)); }

std::vector<std::string> listAssets(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{locate(folder), ignored}) {
        if (entry.is_regular_file(ignored))
            paths.push_back(entry.path().lexically_relative(locate("")).generic_string());
    }
    // Directories are walked in no set order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream stream{file, std::ios::binary};
    // On Linux a directory can open as a stream, so it is ruled out separately.
    if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

} // namespace core
