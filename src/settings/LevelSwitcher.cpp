/*
 * The function table `levels_` does the converting: the arrows step a position, while the label is
 * written from a setting.
 */
#include "settings/LevelSwitcher.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace settings {

void LevelSwitcher::onStart() {
    const int stored = levels_.storedSetting();
    currentQualityNum = levels_.qualityToInt(stored);
    if (labelTextField) labelTextField->setText(levels_.label(stored));
}

void LevelSwitcher::moveTo(int position) {
    currentQualityNum = position;
    // `choose` returns the setting it stored, which need not equal the position, so the label is
    // looked up with that result.
    const int setting = levels_.choose(world().findSystem<render::Graphics>(), position);
    if (labelTextField) labelTextField->setText(levels_.label(setting));
}

} // namespace settings
