/*
 * Writes a map's picture to a binary file and reads it back as a texture. The header and pixels
 * are stored as they lie in memory, so writer and reader must keep the same field order and types.
 * readHeader checks the start of the file for both readers and leaves the stream at the first
 * pixel. mapPicture makes its texture from the header alone, and a callback opens the file again
 * for the pixels. Textures found are kept by map name until a restart clears them.
 */
#include "platform/level/MapPicture.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"

#include <fstream>
#include <map>

namespace level {
namespace {

constexpr std::array<char, 8> kMagic{'T', 'L', 'M', 'X', 'P', 'I', 'C', 'T'};
// Raise this when the layout changes: readHeader refuses any other version, so an older file
// counts as no picture.
constexpr std::uint32_t kVersion = 1;
constexpr int kLargestSide = 4096;

struct Header {
    std::uint64_t fingerprint = 0;
    core::IVec2 size{0, 0};
};

std::optional<Header> readHeader(std::istream& in) {
    std::array<char, 8> magic{};
    std::uint32_t version = 0;
    Header header;
    // The reads must stay in this order, as each starts where the last ended. Sides from 1 to 4096
    // pass, which bounds the image that a damaged header can ask for.
    if (!in.read(magic.data(), magic.size()) || magic != kMagic ||
        !in.read(reinterpret_cast<char*>(&version), sizeof version) || version != kVersion ||
        !in.read(reinterpret_cast<char*>(&header.fingerprint), sizeof header.fingerprint) ||
        !in.read(reinterpret_cast<char*>(&header.size), sizeof header.size) || header.size.x <= 0 ||
        header.size.y <= 0 || header.size.x > kLargestSide || header.size.y > kLargestSide)
        return std::nullopt;
    return header;
}

std::map<std::string, render::TexturePtr, std::less<>> pictures;
const core::ResetOnRestart forgetPictures{[] { pictures.clear(); }};

} // namespace

std::filesystem::path mapPictureFile(std::string_view mapName) {
    return core::sharedFolder() / "baked" / fmt::format("{}.picture", mapName);
}

bool saveMapPicture(const render::Image& picture, std::uint64_t fingerprint, const std::filesystem::path& file,
                    std::string& why) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const core::IVec2 size = picture.size();
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    out.write(reinterpret_cast<const char*>(&fingerprint), sizeof fingerprint);
    out.write(reinterpret_cast<const char*>(&size), sizeof size);
    out.write(reinterpret_cast<const char*>(picture.pixels().data()),
              static_cast<std::streamsize>(picture.pixels().size_bytes()));
    // Closing flushes the buffer, so the check below also sees a failed last write, as well as a
    // file that never opened.
    out.close();
    if (!out) {
        why = fmt::format("{} cannot be written", file.string());
        return false;
    }
    return true;
}

std::optional<std::uint64_t> mapPictureFingerprint(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::optional<Header> header = readHeader(in);
    if (!header) return std::nullopt;
    return header->fingerprint;
}

render::Sprite mapPicture(std::string_view mapName) {
    if (const auto found = pictures.find(mapName); found != pictures.end()) return {.texture = found->second};
    const std::filesystem::path file = mapPictureFile(mapName);
    std::ifstream in(file, std::ios::binary);
    const std::optional<Header> header = readHeader(in);
    // A miss is not remembered, so a picture baked later is found by the next call.
    if (!header) return {};
    auto texture = std::make_shared<render::Texture>(
        header->size,
        [file](render::Image& image) {
            std::ifstream pixels(file, std::ios::binary);
            // Reading the header again skips to the pixels and shows whether the size still fits
            // the image already laid out.
            const std::optional<Header> again = readHeader(pixels);
            if (!again || again->size != image.size() ||
                !pixels.read(reinterpret_cast<char*>(image.pixels().data()),
                             static_cast<std::streamsize>(image.pixels().size_bytes()))) {
                core::logWarning("{} has changed since it was opened", file.string());
                std::ranges::fill(image.pixels(), render::Pixel{23, 33, 44, 255});
            }
        },
        render::Sampling{.keepsPixels = false});
    pictures.emplace(std::string{mapName}, texture);
    return {.texture = std::move(texture)};
}

} // namespace level
