#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace menus {

// Sends a picture of the screen with an error message and the game's version to the web service, for a crash
// report: the next drawn frame, stretched to 960 × 640 and sent as a JPEG at quality 20. Each object is kept across
// scenes, the newest is `Instance`, and an upload runs to its end; its outcome is only logged.
class TakeScreenshot : public scene::Behaviour {
public:
    static inline const std::string kUploadPath = "/services/Talmorix/uploadCrashScreen.php";
    static constexpr core::IVec2 kUploadSize{960, 640};
    static constexpr int kJpegQuality = 20;

    static core::Handle<TakeScreenshot> Instance;

    std::string errorMessage;

    void makeScreenshot();

protected:
    void onCreate() override;

private:
    scene::Routine upload();
};

} // namespace menus
