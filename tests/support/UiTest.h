#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Application.h"
#include "support/WorldTest.h"

namespace support {

// A world with a screen, fingers and the UI, and a full-screen canvas designed for the same screen.
class UiTest : public WorldTest {
protected:
    static constexpr core::IVec2 kScreen{1280, 720};

    UiTest() {
        canvas = &world.create("Canvas");
        canvas->add<ui::RectTransform>();
        canvas->add<ui::Canvas>().setReferenceSize(core::Vec2{kScreen});
    }

    // A rectangle at a place given by its bottom left corner, in canvas units.
    scene::Object& box(std::string_view name, core::Rect area, scene::Object* parent = nullptr) {
        scene::Object& object = world.create(name, parent ? parent : canvas);
        auto& rect = object.add<ui::RectTransform>();
        rect.setAnchor({0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition(area.min);
        rect.setSizeDelta(area.size());
        return object;
    }

    ui::Button& button(std::string_view name, core::Rect area, scene::Object* parent = nullptr) {
        scene::Object& object = box(name, area, parent);
        auto& image = object.add<ui::Image>();
        auto& control = object.add<ui::Button>();
        control.setTargetGraphic(&image);
        control.onClick.subscribe(&clicks, [this, name = std::string{name}] { clicks.names.push_back(name); });
        return control;
    }

    // Runs a frame after each report, as the fingers of a player would.
    void down(input::FingerId id, core::Vec2 at) { input.fingerDown(id, at), runFrames(1); }
    void move(input::FingerId id, core::Vec2 at) { input.fingerMoved(id, at), runFrames(1); }
    void up(input::FingerId id) { input.fingerUp(id), runFrames(1); }

    struct Clicks : core::Tracked {
        std::vector<std::string> names;
    } clicks;

    window::Application& application = world.addSystem<window::Application>(kScreen);
    input::Input& input = world.addSystem<input::Input>();
    ui::UiSystem& ui = world.addSystem<ui::UiSystem>(world);
    scene::Object* canvas = nullptr;
};

} // namespace support
