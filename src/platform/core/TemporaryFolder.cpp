/*
 * Creates a uniquely named folder and removes it recursively on destruction, where errors are
 * ignored.
 */
#include "platform/core/TemporaryFolder.h"

#include "platform/core/Log.h"

#include <cstdlib>

namespace core {

TemporaryFolder::TemporaryFolder() {
    std::error_code ignored;
    std::string name = std::filesystem::temp_directory_path(ignored) / "talmorix-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) fail(fmt::format("the temporary folder {} cannot be made", name));
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace core
