#pragma once

#include "platform/render/Image.h"

#include <functional>
#include <string>

namespace support {

// Saves a picture that a test makes, for a person to look at, when TALMORIX_PICTURES names a folder; otherwise the
// picture is not even made.
void savePicture(const std::string& name, const std::function<render::Image()>& make);

} // namespace support
