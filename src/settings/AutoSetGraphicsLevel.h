#pragma once

#include "menus/LoadingComponent.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/DebugLabel.h"

#include <array>

// The graphics benchmark: it counts for 8 s how many frames fall below 30, 40 and 50 frames a second or above,
// picks the quality level of the bucket seen most often (the faster one on a tie), stores it, saves and loads the
// main menu. Meanwhile a debug label in the top left shows the smoothed frame time and rate.
namespace settings {

class AutoSetGraphicsLevel : public scene::Behaviour {
public:
    core::Handle<menus::LoadingComponent> LoadingComponentInst;
    core::Handle<ui::DebugLabel> label;
    float deltaTime = 0;
    float under30FPS = 0, under40FPS = 0, under50FPS = 0, above50FPS = 0;
    float maxFrames = 0;
    int currentQualityNum = 0;
    bool isLoadingStarted = false, stopChangingQuality = false;

    static constexpr float kMeasuringSeconds = 8;

    void count(float frameSeconds);
    void setGraphics();

    // Bucket 0 (fastest, Ultra) to 3 (slowest, Low) for the four counts.
    static int chooseBucket(float under30, float under40, float under50, float above50);
    static int intToQuality(int value) { return value >= 0 && value <= 3 ? 3 - value : 3; }
    static int qualityToInt(int level) { return level >= 0 && level <= 3 ? 3 - level : 0; }
    static std::string labelText(float deltaTime);

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace settings
