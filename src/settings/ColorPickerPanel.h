#pragma once

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// A colour picker: a hue slider, a transparency slider and ready-made swatches, with a sample of the colour and its hex
// code. The hue turns the colour round the wheel at its own strength and brightness, and gives a grey full colour; the
// transparency changes nothing else. Setting the colour from code moves the sliders without raising the change; every
// change the player makes raises `onColorChanged` once.
namespace settings {

class ColorPickerPanel : public scene::Behaviour {
public:
    core::Handle<ui::Slider> hueSlider, alphaSlider; // Ranges 0..1.
    core::Handle<ui::Image> sample;
    core::Handle<ui::Text> hexText;
    core::Event<core::Color> onColorChanged;

    void setCurrentColor(core::Color color);
    // A swatch's colour keeps the transparency chosen so far.
    void pickSwatch(core::Color color);

    static core::Color fromHsv(float hue, float saturation, float value);
    // Hue, saturation and value of a colour, each 0..1.
    static core::Vec3 toHsv(core::Color color);
    static std::string hex(core::Color color); // "#RRGGBBAA".

    // Reads the sliders into the colour; the sliders given at creation call it by themselves.
    void slidersMoved();

protected:
    void onCreate() override;

private:
    void show();

    core::Color color_{1, 1, 1, 1};
    // The colour's hue, strength and brightness, which the sliders start from.
    float hue_ = 0, saturation_ = 0, value_ = 1;
};

} // namespace settings
