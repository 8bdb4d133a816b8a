/*
 * Keeps one colour in two forms, as RGBA and as hue, saturation and value, and shows it in the
 * sample and the hex text. Colours from code or a swatch come in through `setCurrentColor` and are
 * split by `toHsv`; slider moves come in through `slidersMoved` and are put together again by
 * `fromHsv`.
 */
#include "settings/ColorPickerPanel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace settings {

void ColorPickerPanel::onCreate() {
    for (const auto& slider : {hueSlider, alphaSlider})
        if (slider) slider->onValueChanged.subscribe(this, [this](float) { slidersMoved(); });
    show();
}

core::Color ColorPickerPanel::fromHsv(float hue, float saturation, float value) {
    // Only the fraction of the hue counts, so 1 is red again like 0. Hue 0.25 at full saturation
    // and value gives h 1.5, c 1 and x 0.5, hence (0.5, 1, 0).
    const float h = (hue - std::floor(hue)) * 6;
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const float m = value - c;
    core::Color rgb{0, 0, 0, 1};
    switch (static_cast<int>(h) % 6) {
    case 0: rgb = {c, x, 0, 1}; break;
    case 1: rgb = {x, c, 0, 1}; break;
    case 2: rgb = {0, c, x, 1}; break;
    case 3: rgb = {0, x, c, 1}; break;
    case 4: rgb = {x, 0, c, 1}; break;
    default: rgb = {c, 0, x, 1}; break;
    }
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1};
}

core::Vec3 ColorPickerPanel::toHsv(core::Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    float hue = 0;
    if (range > 0) {
        if (high == color.r)
            hue = std::fmod((color.g - color.b) / range, 6.0f);
        else if (high == color.g)
            hue = (color.b - color.r) / range + 2;
        else
            hue = (color.r - color.g) / range + 4;
        hue /= 6;
        // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.083, which becomes
        // 0.917.
        if (hue < 0) hue += 1;
    }
    return {hue, high > 0 ? range / high : 0, high};
}

std::string ColorPickerPanel::hex(core::Color color) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

void ColorPickerPanel::setCurrentColor(core::Color color) {
    color_ = color;
    const core::Vec3 hsv = toHsv(color);
    saturation_ = hsv.y;
    value_ = hsv.z;
    if (hueSlider) hueSlider->setValueWithoutNotify(hsv.x);
    // Read back from the slider, since `slidersMoved` compares against that value; any difference
    // would pass for a hue move and turn a grey into full colour when only the transparency
    // changed.
    hue_ = hueSlider ? hueSlider->value() : hsv.x;
    if (alphaSlider) alphaSlider->setValueWithoutNotify(color.a);
    show();
}

void ColorPickerPanel::pickSwatch(core::Color color) {
    setCurrentColor(color.withAlpha(color_.a));
    // `setCurrentColor` is silent, so the player's pick is announced here.
    onColorChanged.raise(color_);
}

void ColorPickerPanel::slidersMoved() {
    const float hue = hueSlider ? hueSlider->value() : hue_;
    // A hue moved on a grey, white or black gives it full colour; the transparency alone leaves the colour as it is.
    if (hue != hue_ && saturation_ <= 0) {
        saturation_ = 1;
        value_ = 1;
    }
    hue_ = hue;
    const float alpha = alphaSlider ? alphaSlider->value() : 1;
    color_ = fromHsv(hue_, saturation_, value_).withAlpha(alpha);
    show();
    onColorChanged.raise(color_);
}

void ColorPickerPanel::show() {
    if (sample) sample->setColor(color_);
    if (hexText) hexText->setText(hex(color_));
}

} // namespace settings
