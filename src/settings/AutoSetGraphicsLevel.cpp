/*
 * Turns a run of frame times into a stored quality level. Each update passes the frame's length to
 * `count`, which smooths it and adds to one of four counters; a delayed call to `setGraphics` then
 * compares the counters, stores the level and starts the loading. Buckets number the fastest as 0
 * while levels number the slowest as 0, so `intToQuality` has to stand between them.
 */
#include "settings/AutoSetGraphicsLevel.h"

#include "menus/SceneNames.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <algorithm>
#include <fmt/format.h>

namespace settings {

namespace {

// Each frame moves the smoothed frame time a tenth of the way to the last frame's.
constexpr float kSmoothing = 0.1f;

} // namespace

void AutoSetGraphicsLevel::onStart() {
    callAfter("setGraphics", kMeasuringSeconds, &AutoSetGraphicsLevel::setGraphics);
}

void AutoSetGraphicsLevel::onUpdate() {
    count(time().realDelta());
    if (label) label->setText(labelText(deltaTime));
}

void AutoSetGraphicsLevel::count(float frameSeconds) {
    if (stopChangingQuality || isLoadingStarted) return;
    // The smoothed time climbs from 0, so at a steady 40 ms the first six frames still count as
    // above 50; the seventh, at about 20.9 ms, is the first below.
    deltaTime += (frameSeconds - deltaTime) * kSmoothing;
    const float rate = deltaTime > 0 ? 1 / deltaTime : std::numeric_limits<float>::infinity();
    if (rate < 30)
        under30FPS += 1;
    else if (rate < 40)
        under40FPS += 1;
    else if (rate < 50)
        under50FPS += 1;
    else
        above50FPS += 1;
}

int AutoSetGraphicsLevel::chooseBucket(float under30, float under40, float under50, float above50) {
    float most = under30;
    for (const float count : {under40, under50, above50})
        if (count >= most) most = count;
    // Asked from the fastest down, which settles ties: counts of 10, 200, 200 and 30 give bucket
    // 1, not 2.
    if (above50 == most) return 0;
    if (under50 == most) return 1;
    if (under40 == most) return 2;
    return 3;
}

std::string AutoSetGraphicsLevel::labelText(float smoothed) {
    const float rate = smoothed > 0 ? 1 / smoothed : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", smoothed * 1000, rate);
}

void AutoSetGraphicsLevel::setGraphics() {
    maxFrames = std::max({under30FPS, under40FPS, under50FPS, above50FPS});
    currentQualityNum = chooseBucket(under30FPS, under40FPS, under50FPS, above50FPS);
    const int level = intToQuality(currentQualityNum);
    state::GlobalVars.qualitySettings = static_cast<state::QualitySettingsModes>(level);
    // Level 3 drops no mip levels and level 0 drops three.
    if (auto* graphics = world().findSystem<render::Graphics>()) graphics->setDroppedMipLevels(3 - level);
    state::GlobalVars.SaveGameData();
    if (LoadingComponentInst) {
        LoadingComponentInst->levelName = std::string{menus::kMainMenu};
        LoadingComponentInst->object().broadcast({"LoadNextLevel"});
    }
}

} // namespace settings
