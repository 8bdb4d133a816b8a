#pragma once

#include "platform/render/Overlay.h"
#include "platform/scene/System.h"
#include "platform/text/Typesetter.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TriggerAreas2D.h"

#include <optional>

namespace scene {
class Object;
class World;
} // namespace scene

// The UI of the world: it lays out and draws every canvas into one overlay, hit-tests points against what the screen
// shows, and hands the fingers of `input::Input` to its `PointerRouter`, which turns them into pointer events on the
// controls under them, and the 2D trigger areas to its `TriggerAreas2D`.
//
// Data flow in a frame: before the updates, the fingers are hit-tested against what the screen shows and their events
// are sent; at the frame's end, every canvas whose branch changed is laid out and drawn again, and the overlay is put
// together from the canvases in sort order. An unchanged canvas costs nothing. A canvas below another one is drawn on
// its own: what changes every frame (a crosshair, a marker) can sit on a small canvas of its own and leave the large
// one around it untouched. The renderer draws `overlay()`.
namespace ui {

class Canvas;
class DebugLabel;
class Graphic;
class InputField;
class Text;
class TriggerArea2D;

class UiSystem : public scene::System {
public:
    explicit UiSystem(scene::World& world);
    UiSystem(scene::World& world, const std::vector<std::filesystem::path>& fontFolders);
    ~UiSystem() override;

    text::Typesetter& typesetter() { return typesetter_; }

    // The frame's UI, up to date, in screen pixels from the bottom left.
    const render::Overlay& overlay();

    // What a finger landing at the point would touch: the topmost graphic that takes the pointer, and the object
    // that would take the press (null where nothing takes it).
    struct Hit {
        Graphic* graphic = nullptr;
        scene::Object* pressTarget = nullptr;
    };
    Hit hitAt(core::Vec2 point);

    // The object that takes presses for this one: itself or the nearest above it.
    static scene::Object* pressTargetOf(scene::Object& object);

    // Texts that can be seen, in drawing order: active, not wholly transparent, and not cut away by a mask or the
    // screen's edge.
    std::vector<Text*> visibleTexts();

    // How often canvases were laid out and drawn again, for tests of the caching.
    struct Counts {
        int layoutPasses = 0;
        int rebuilds = 0;
    };
    const Counts& counts() const { return counts_; }

    void setFocus(InputField* field);

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addTriggerArea(TriggerArea2D& area);
    void removeTriggerArea(TriggerArea2D& area);
    void addDebugLabel(DebugLabel& label);
    void removeDebugLabel(DebugLabel& label);
    void debugLabelsChanged() { debugLabelsChanged_ = true; }

    void beforeUpdates() override;
    void physicsStep() override;
    void endFrame() override;

private:
    struct HitEntry {
        core::Handle<Graphic> graphic;
        core::Mat4 toLocal;
        core::Rect rect;
        core::Rect clip;
    };

    struct Layer {
        int sortOrder = 0;
        render::Overlay overlay;
        std::vector<HitEntry> hits;
        std::vector<core::Handle<Text>> texts;
        // Unique to each drawing of a layer, so that the overlay can keep what it put together from unchanged ones.
        std::uint64_t stamp = 0;
        // Where a canvas below this one stands in the drawing: its own layers go here.
        bool holdsNested = false;
        core::Handle<Canvas> nested;
    };

    struct DrawState {
        float alpha;
        core::Rect clip;
        bool blocks;
        core::Rect parentRect;
    };

    struct CanvasCache {
        core::Handle<Canvas> canvas;
        // The canvas's branch revision without the branches of the canvases below it, which count for those.
        std::uint32_t revision = 0;
        core::IVec2 screen;
        std::uint32_t atlasGeneration = 0;
        bool valid = false;
        std::vector<Layer> layers;
        // For a canvas below another one: what the canvas above handed down when it last reached it; empty while it
        // does not reach it.
        std::optional<DrawState> placed;
    };

    core::IVec2 screenSize() const;
    void refresh();
    bool isCurrent(const CanvasCache& cache, core::IVec2 screen);
    void refreshCanvas(CanvasCache& cache, core::IVec2 screen, bool laidOut);
    void build(CanvasCache& cache);
    void draw(scene::Object& object, DrawState state, CanvasCache& cache);
    CanvasCache* cacheOf(const Canvas& canvas);
    void assemble();
    void appendLayers(const CanvasCache& cache, std::vector<const Layer*>& layers);
    std::vector<const Layer*> layersInOrder();
    void buildDebugLayer();

    scene::World& world_;
    text::Typesetter typesetter_;
    std::vector<CanvasCache> canvases_;
    Layer debugLayer_;
    std::vector<core::Handle<DebugLabel>> debugLabels_;
    bool debugLabelsChanged_ = false;
    core::IVec2 debugScreen_;
    render::Overlay overlay_;
    bool overlayStale_ = true;
    // How far the overlay had got after each layer it was put together from, in order.
    struct Assembled {
        std::uint64_t stamp;
        std::size_t vertices;
        std::size_t indices;
        std::size_t batches;
        std::uint32_t lastBatchIndices;
    };
    std::vector<Assembled> assembled_;
    std::uint64_t nextStamp_ = 1;
    Counts counts_;

    PointerRouter pointers_;
    core::Handle<InputField> focus_;
    TriggerAreas2D triggerAreas_;
};

} // namespace ui
