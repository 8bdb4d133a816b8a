/*
 * On construction, looks through the font folders for a fixed set of files, opens the faces it
 * finds and lines them up in chains by family and weight; later look-ups walk a chain for the
 * first face that has a character. The chains hold plain pointers to faces owned by one list, so a
 * face wanted by several chains is opened once. If FreeType fails to start, every chain stays
 * empty and look-ups give null.
 */
#include "platform/text/FontLibrary.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <map>
#include <system_error>

namespace text {
namespace {

namespace fs = std::filesystem;

// The collection's faces share one file; this one draws Han characters in their Simplified Chinese forms, and has
// every kana and hangul syllable as well.
constexpr int kCjkFace = 2;

struct FaceFile {
    const char* file;
    int index = 0;
};

// Each chain starts with the family's own face; the others follow in the order in which they are tried.
const std::vector<FaceFile> kTitleChain{{"RobotoCondensed-Bold.ttf"},       {"NotoSans-Bold.ttf"},
                                        {"NotoSansDevanagari-Bold.ttf"},    {"NotoSansThai-Bold.ttf"},
                                        {"NotoSansCJK-Bold.ttc", kCjkFace}, {"NotoSansSymbols-Bold.ttf"},
                                        {"NotoSansSymbols2-Regular.ttf"}};
const std::vector<FaceFile> kBodyChain{{"NotoSans-Regular.ttf"},        {"NotoSansDevanagari-Regular.ttf"},
                                       {"NotoSansThai-Regular.ttf"},    {"NotoSansCJK-Regular.ttc", kCjkFace},
                                       {"NotoSansSymbols-Regular.ttf"}, {"NotoSansSymbols2-Regular.ttf"}};
const std::vector<FaceFile> kBoldBodyChain{{"NotoSans-Bold.ttf"},        {"NotoSansDevanagari-Bold.ttf"},
                                           {"NotoSansThai-Bold.ttf"},    {"NotoSansCJK-Bold.ttc", kCjkFace},
                                           {"NotoSansSymbols-Bold.ttf"}, {"NotoSansSymbols2-Regular.ttf"}};

// Where each wanted file is; the first folder that has one wins.
std::map<std::string, fs::path> findFiles(const std::vector<fs::path>& folders) {
    // Every wanted name gets an empty path first. That limits the search to these files and lets
    // the constructor use `at` without a throw: a path still empty means the file was not found.
    std::map<std::string, fs::path> found;
    for (const auto* chain : {&kTitleChain, &kBodyChain, &kBoldBodyChain}) {
        for (const FaceFile& file : *chain)
            found.emplace(file.file, fs::path{});
    }
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) continue;
        // With the error code, file system errors do not throw. An error only ends the walk
        // through this folder, and the next one is still searched.
        for (fs::recursive_directory_iterator it{folder, fs::directory_options::skip_permission_denied, error}, end;
             !error && it != end; it.increment(error)) {
            const auto wanted = found.find(it->path().filename().string());
            if (wanted != found.end() && wanted->second.empty()) wanted->second = it->path();
        }
    }
    return found;
}

} // namespace

FontLibrary::FontLibrary(const std::vector<fs::path>& folders) {
    if (FT_Init_FreeType(&library_) != 0) {
        core::logError("The font library cannot start");
        library_ = nullptr;
        return;
    }
    const std::map<std::string, fs::path> files = findFiles(folders);
    const auto build = [&](const std::vector<FaceFile>& wanted, std::vector<FontFace*>& chain) {
        for (const FaceFile& file : wanted) {
            if (FontFace* face = open(files.at(file.file), file.file, file.index)) chain.push_back(face);
        }
    };
    build(kTitleChain, chains_[0][0]);
    // Titles have one weight, so asking for bold gives the same faces.
    chains_[0][1] = chains_[0][0];
    build(kBodyChain, chains_[1][0]);
    build(kBoldBodyChain, chains_[1][1]);
}

FontLibrary::~FontLibrary() {
    // The faces belong to the FreeType library and must be gone before it is shut down; left to
    // the member's own destruction, they would go after it.
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
}

FontFace* FontLibrary::open(const fs::path& path, const char* file, int index) {
    const std::string name = fmt::format("{}#{}", file, index);
    // Faces that failed stay in the list too, so a file wanted by several chains, such as
    // NotoSansSymbols2-Regular.ttf, is neither tried nor reported again.
    for (const auto& face : faces_) {
        if (face->name() == name) return face->isOpen() ? face.get() : nullptr;
    }
    if (path.empty()) {
        core::logError("The font {} is not installed, so some texts show gaps", file);
        faces_.push_back(std::make_unique<FontFace>(nullptr, "", index, name));
        return nullptr;
    }
    // The list may move its pointers as it grows, but the faces themselves stay where they are, so
    // the pointers already in the chains remain good.
    auto& face = faces_.emplace_back(std::make_unique<FontFace>(library_, path.string(), index, name));
    return face->isOpen() ? face.get() : nullptr;
}

const std::vector<FontFace*>& FontLibrary::chain(Family family, bool bold) const {
    return chains_[family == Family::Title ? 0 : 1][bold ? 1 : 0];
}

FontFace* FontLibrary::faceFor(Family family, bool bold, char32_t character) const {
    for (FontFace* face : chain(family, bold)) {
        if (face->hasCharacter(character)) return face;
    }
    return nullptr;
}

std::vector<fs::path> FontLibrary::systemFolders() {
    std::vector<fs::path> folders;
    // The user's own folder comes first, so a font there wins over the system's copy. HOME counts
    // only if XDG_DATA_HOME is unset or empty.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        folders.emplace_back(fs::path{dataHome} / "fonts");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path{home} / ".local/share/fonts");
    }
    for (const char* folder : {"/usr/local/share/fonts", "/usr/share/fonts", "/system/fonts"})
        folders.emplace_back(folder);
    return folders;
}

} // namespace text
