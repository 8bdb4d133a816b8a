#pragma once

#include "platform/text/FontFace.h"

#include <filesystem>
#include <memory>
#include <vector>

// The game's typefaces, found at run time in the system's font folders. A family is a chain of faces: the first face
// that has a character draws it, so that one text can mix Latin, Cyrillic, Devanagari, Thai, Chinese, Japanese, Korean
// and symbols. Faces are opened once and live as long as the library.
namespace text {

// Titles, buttons and numbers are set in Roboto Condensed Bold; sentences in Noto Sans.
enum class Family { Title, Body };

class FontLibrary {
public:
    // Searches the folders in order; a face that cannot be found is logged once and left out of its chains.
    explicit FontLibrary(const std::vector<std::filesystem::path>& folders = systemFolders());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Empty only if none of the faces was found.
    const std::vector<FontFace*>& chain(Family family, bool bold) const;

    // The first face of the chain that has the character, or null.
    FontFace* faceFor(Family family, bool bold, char32_t character) const;

    // Where desktops and phones keep their fonts.
    static std::vector<std::filesystem::path> systemFolders();

private:
    FontFace* open(const std::filesystem::path& path, const char* file, int index);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::vector<FontFace*> chains_[2][2];
};

} // namespace text
