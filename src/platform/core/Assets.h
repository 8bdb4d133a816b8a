#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's content files. Paths are relative to assets/, with forward slashes. Names can come from stored data, so
// a path that would lead out of that folder names no file.
namespace core {

// share/talmorix beside the running program's own folder.
const std::filesystem::path& sharedFolder();

bool assetExists(std::string_view path);
std::optional<std::string> readAsset(std::string_view path);

// The paths of all files in and below the folder, sorted.
std::vector<std::string> listAssets(std::string_view folder);

// Any file, whole.
std::optional<std::string> readFile(const std::filesystem::path& file);

} // namespace core
