/*
 * Writes a test's picture as a PAM file: a short text header, then the raw RGBA bytes.
 */
#include "support/Pictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

void savePicture(const std::string& name, const std::function<render::Image()>& make) {
    const char* folder = std::getenv("TALMORIX_PICTURES");
    // A variable set to nothing counts as unset.
    if (!folder || !*folder) return;
    const render::Image image = make();
    // Opening the file would not create a missing folder.
    std::filesystem::create_directories(folder);
    // A plain netpbm file, which any viewer or converter reads.
    std::ofstream file{std::filesystem::path{folder} / (name + ".pam"), std::ios::binary};
    file << "P7\nWIDTH " << image.size().x << "\nHEIGHT " << image.size().y
         << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    // Four bytes a pixel, matching DEPTH 4: 64 x 48 pixels give 12,288 bytes.
    file.write(reinterpret_cast<const char*>(image.pixels().data()),
               static_cast<std::streamsize>(image.pixels().size() * 4));
}

} // namespace support
