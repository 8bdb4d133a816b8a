/*
 * Draws the canvases into one overlay, and answers from the same cached layers which graphic lies
 * under a point and which texts are shown. `refresh` lays out and rebuilds stale canvases: `build`
 * and `draw` walk the objects into layers, and `assemble` joins these in order. A canvas has its
 * own cache, and one inside another splits the outer one's layers at the place where it stands.
 * `beforeUpdates` routes the pointers, and `endFrame` brings the overlay up to date and hands it
 * to the graphics.
 */
#include "platform/ui/UiSystem.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugLabel.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HandlerDispatch.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Application.h"

#include <climits>

namespace ui {
namespace {

// The screen when no application says otherwise.
constexpr core::IVec2 kDefaultScreen{1280, 720};

// The debug label's size, as a share of the screen's height.
constexpr float kDebugLabelShare = 0.05f;

bool hasCanvasAbove(const scene::Object& object) {
    // Starts at the parent, so a canvas does not count as being above itself.
    for (const scene::Object* at = object.parent(); at; at = at->parent()) {
        if (at->get<Canvas>()) return true;
    }
    return false;
}

} // namespace

UiSystem::UiSystem(scene::World& world) : world_(world) {}

UiSystem::UiSystem(scene::World& world, const std::vector<std::filesystem::path>& fontFolders)
    : world_(world), typesetter_(fontFolders) {}

UiSystem::~UiSystem() {
    // The graphics hold a pointer to a member of this system, which must not outlast it. An
    // overlay set by someone else stays.
    if (auto* graphics = world_.findSystem<render::Graphics>(); graphics && graphics->overlay() == &overlay_)
        graphics->setOverlay(nullptr);
}

core::IVec2 UiSystem::screenSize() const {
    const auto* application = world_.findSystem<window::Application>();
    return application ? application->screenSize() : kDefaultScreen;
}

void UiSystem::addCanvas(Canvas& canvas) {
    // A second cache for the same canvas would draw it twice.
    if (std::ranges::any_of(canvases_, [&](const CanvasCache& cache) { return cache.canvas == &canvas; })) return;
    canvases_.push_back({.canvas = &canvas});
    overlayStale_ = true;
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const CanvasCache& cache) { return !cache.canvas || cache.canvas == &canvas; });
    overlayStale_ = true;
}

void UiSystem::addTriggerArea(TriggerArea2D& area) { triggerAreas_.add(area); }

void UiSystem::removeTriggerArea(TriggerArea2D& area) { triggerAreas_.remove(area); }

void UiSystem::addDebugLabel(DebugLabel& label) {
    debugLabels_.emplace_back(&label);
    debugLabelsChanged_ = true;
}

void UiSystem::removeDebugLabel(DebugLabel& label) {
    std::erase_if(debugLabels_, [&](const auto& handle) { return !handle || handle == &label; });
    debugLabelsChanged_ = true;
}

void UiSystem::setFocus(InputField* field) {
    InputField* previous = focus_;
    // The new focus is in place before the old field ends its edit, so code run by `endEdit`
    // already sees it. Focusing the same field again does not end its edit.
    focus_ = field;
    if (previous && previous != field) previous->endEdit();
    if (auto* input = world_.findSystem<input::Input>()) input->wantsTextEntry = field != nullptr;
}

const render::Overlay& UiSystem::overlay() {
    refresh();
    return overlay_;
}

void UiSystem::refresh() {
    const core::IVec2 screen = screenSize();
    std::erase_if(canvases_, [](const CanvasCache& cache) { return !cache.canvas; });

    // The second attempt is for a first one that filled the atlas. There are no more than two, so
    // texts too many for one atlas cannot keep this going for ever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        text::GlyphAtlas& atlas = typesetter_.atlas();
        if (atlas.isFull()) atlas.clear();
        // Canvases below others are reached through the ones above them.
        for (CanvasCache& cache : canvases_) {
            if (!hasCanvasAbove(cache.canvas->object())) refreshCanvas(cache, screen, false);
        }
        if (debugLabelsChanged_ || debugScreen_ != screen ||
            debugLayer_.overlay.batches.empty() != debugLabels_.empty())
            buildDebugLayer();
        // Texts that found the atlas full are drawn again into a fresh one.
        if (!atlas.isFull()) break;
    }
    if (overlayStale_) assemble();
}

namespace {

// A branch revision without the branches of the canvases below: a change down there counts once for each object
// above it, so taking theirs away leaves what changed in this canvas's own part.
template <class Layers>
std::uint32_t ownRevision(const scene::Object& root, const Layers& layers) {
    // With a branch at 12 and a canvas below at 5, the own part is 7. A change in the lower canvas
    // makes them 13 and 6, which is still 7, so the upper one is not rebuilt.
    std::uint32_t revision = root.branchRevision();
    for (const auto& layer : layers) {
        if (layer.nested) revision -= layer.nested->object().branchRevision();
    }
    return revision;
}

} // namespace

bool UiSystem::isCurrent(const CanvasCache& cache, core::IVec2 screen) {
    if (!cache.valid || cache.screen != screen || cache.atlasGeneration != typesetter_.atlas().generation())
        return false;
    for (const Layer& layer : cache.layers) {
        // A canvas below that no longer exists cannot have its revision taken away, so the numbers
        // no longer compare and the drawing counts as stale.
        if (layer.holdsNested && !layer.nested) return false;
    }
    return cache.revision == ownRevision(cache.canvas->object(), cache.layers);
}

// Brings one canvas up to date, then those below it. `laidOut` says that the canvas above has just
// been laid out and rebuilt: this one is then built again without a layout pass of its own. If
// nothing changed here, the canvases below each judge for themselves.
void UiSystem::refreshCanvas(CanvasCache& cache, core::IVec2 screen, bool laidOut) {
    const bool nested = hasCanvasAbove(cache.canvas->object());
    // A canvas below another has no place until the drawing of the upper one reaches it, so a
    // hidden one is skipped.
    if (nested && !cache.placed) return;
    if (laidOut || !isCurrent(cache, screen)) {
        if (!laidOut) {
            if (nested)
                Layout::runBranch(cache.canvas->object(), cache.placed->parentRect);
            else
                Layout::run(*cache.canvas, screen);
            ++counts_.layoutPasses;
        }
        cache.screen = screen;
        build(cache);
        // Read after layout and building: what the layout changed is then included and does not
        // make the canvas stale next time, and the layers name the canvases now below.
        cache.revision = ownRevision(cache.canvas->object(), cache.layers);
        cache.atlasGeneration = typesetter_.atlas().generation();
        cache.valid = true;
        overlayStale_ = true;
        laidOut = true;
    } else {
        laidOut = false;
    }
    for (const Layer& layer : cache.layers) {
        if (!layer.nested) continue;
        if (CanvasCache* inner = cacheOf(*layer.nested)) refreshCanvas(*inner, screen, laidOut);
    }
}

UiSystem::CanvasCache* UiSystem::cacheOf(const Canvas& canvas) {
    const auto found =
        std::ranges::find(canvases_, &canvas, [](const CanvasCache& cache) { return cache.canvas.get(); });
    return found == canvases_.end() ? nullptr : &*found;
}

void UiSystem::build(CanvasCache& cache) {
    ++counts_.rebuilds;
    // The canvases below stay unplaced, and show nothing, until this drawing reaches them again.
    for (const Layer& layer : cache.layers) {
        if (!layer.nested) continue;
        if (CanvasCache* inner = cacheOf(*layer.nested)) {
            inner->placed.reset();
            inner->layers.clear();
            inner->valid = false;
        }
    }
    cache.layers.clear();
    Canvas& canvas = *cache.canvas;
    scene::Object& root = canvas.object();
    // A fresh stamp for each build tells `assemble` that this is not the layer it joined before.
    cache.layers.push_back({.sortOrder = canvas.sortOrder(), .stamp = nextStamp_++});
    // A canvas below another goes on from the state the upper drawing left for it, so the fading,
    // masks and input blocking above it still apply.
    if (cache.placed) {
        draw(root, *cache.placed, cache);
        return;
    }
    const core::Rect screen{{0, 0}, core::Vec2{cache.screen}};
    const RectTransform* rect = root.get<RectTransform>();
    // A root begins opaque, clipped to the screen and open to input.
    draw(root, {1, screen, true, rect ? rect->rect() : core::Rect{}}, cache);
}

// Draws an object and then its children in order, so later ones cover earlier ones. `state` is a
// copy: what a group or mask changes in it reaches the object's branch but not its siblings.
void UiSystem::draw(scene::Object& object, DrawState state, CanvasCache& cache) {
    if (!object.isActive()) return;
    // Without the check against its own object, a canvas would hand itself over instead of
    // drawing. A disabled canvas is drawn as a plain part of the one above.
    if (Canvas* nested = object.get<Canvas>(); nested && &object != &cache.canvas->object() && nested->isEnabled()) {
        if (CanvasCache* inner = cacheOf(*nested)) {
            // The canvas below draws itself where it stands; what follows it here goes on after it.
            inner->placed = state;
            const int sortOrder = cache.layers.front().sortOrder;
            // A holder marks the place, and a new layer takes what comes after. An image, a canvas
            // and another image thus give three layers: the first image, the holder, the second
            // image.
            cache.layers.push_back({.sortOrder = sortOrder, .holdsNested = true, .nested = nested});
            cache.layers.push_back({.sortOrder = sortOrder, .stamp = nextStamp_++});
            return;
        }
    }
    if (const CanvasGroup* group = object.get<CanvasGroup>(); group && group->isEnabled()) {
        // Groups within groups multiply, so 0.5 inside 0.5 shows at 0.25. Once one group has
        // switched input off, a group further down cannot switch it on again.
        state.alpha *= group->alpha();
        state.blocks = state.blocks && group->blocksInput();
    }
    const RectTransform* rectTransform = object.get<RectTransform>();
    const core::Rect rect = rectTransform ? rectTransform->rect() : state.parentRect;

    // Used only before the children are drawn, since a canvas among them appends to `layers`.
    Layer& layer = cache.layers.back();
    const text::GlyphAtlas& atlas = typesetter_.atlas();
    for (const auto& behaviour : object.behaviours()) {
        auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
        if (!graphic || !graphic->isEnabled()) continue;
        Painter painter{layer.overlay, atlas.texture(), atlas.whiteUv()};
        painter.setTransform(object.worldMatrix());
        painter.setClip(state.clip);
        painter.setAlpha(state.alpha);
        // What lies wholly outside its masks is neither drawn nor touched.
        if (!painter.isVisible(rect)) continue;
        // At zero alpha nothing is painted, but the graphic can still be recorded as a pointer
        // target below.
        if (state.alpha > 0) graphic->paint(painter, rect);
        if (auto* text = dynamic_cast<Text*>(graphic); text && state.alpha * text->color().a > 0)
            layer.texts.emplace_back(text);
        if (graphic->isPointerTarget() && state.blocks)
            layer.hits.push_back({graphic, glm::inverse(object.worldMatrix()), rect, state.clip});
    }
    // Comes after the object's own graphics, so a mask clips its children and not itself. Masks
    // inside one another leave only their common part.
    if (const Mask* mask = object.get<Mask>(); mask && mask->isEnabled() && rectTransform)
        state.clip = state.clip.intersection(rectTransform->screenBounds());

    state.parentRect = rect;
    for (scene::Object* child : object.children())
        draw(*child, state, cache);
}

void UiSystem::buildDebugLayer() {
    debugLabelsChanged_ = false;
    debugScreen_ = screenSize();
    // The highest order, and `layersInOrder` adds this layer last before a stable sort, so it
    // stays on top even of a canvas with the same order.
    debugLayer_ = {.sortOrder = INT_MAX, .stamp = nextStamp_++};
    std::erase_if(debugLabels_, [](const auto& handle) { return !handle; });
    // A screen 720 high gives lines of 36.
    const float height = std::floor(static_cast<float>(debugScreen_.y) * kDebugLabelShare);
    text::TextSettings settings;
    settings.size = std::max(height, 1.0f);
    settings.wrap = false;
    settings.richText = false;
    const text::GlyphAtlas& atlas = typesetter_.atlas();
    Painter painter{debugLayer_.overlay, atlas.texture(), atlas.whiteUv()};
    float top = static_cast<float>(debugScreen_.y);
    for (DebugLabel* label : debugLabels_) {
        if (label->text().empty()) continue;
        const text::ShapedText shaped = typesetter_.shape(label->text(), settings);
        const core::Vec2 box{static_cast<float>(debugScreen_.x), height};
        const text::TextBlock block = typesetter_.place(shaped, settings, box, 1);
        for (const text::PlacedGlyph& glyph : block.glyphs) {
            // Lines are stacked downwards from the top edge, with y counting up: at 720 high the
            // first starts at 684 and the second at 648. Empty labels take no line.
            const core::Vec2 origin{0, top - height};
            painter.quad({origin + glyph.area.min, origin + glyph.area.max}, glyph.uv, core::kWhite);
        }
        top -= height;
    }
    overlayStale_ = true;
}

// Puts the layers of a lower canvas in the place of its holder, at whatever depth. One that the
// drawing did not reach has no layers and adds nothing.
void UiSystem::appendLayers(const CanvasCache& cache, std::vector<const Layer*>& layers) {
    for (const Layer& layer : cache.layers) {
        if (!layer.holdsNested) {
            layers.push_back(&layer);
        } else if (const CanvasCache* inner = cacheOf(*layer.nested)) {
            appendLayers(*inner, layers);
        }
    }
}

std::vector<const UiSystem::Layer*> UiSystem::layersInOrder() {
    std::vector<const CanvasCache*> roots;
    for (const CanvasCache& cache : canvases_) {
        if (cache.canvas && !hasCanvasAbove(cache.canvas->object())) roots.push_back(&cache);
    }
    // Sorted by id and not by when they were added, so a canvas removed and added again keeps its
    // place among equals.
    std::ranges::sort(roots, {}, [](const CanvasCache* cache) { return cache->canvas->object().id(); });
    std::vector<const Layer*> layers;
    for (const CanvasCache* root : roots)
        appendLayers(*root, layers);
    layers.push_back(&debugLayer_);
    // Among equal orders, roots in the order they were made, and a canvas below another where it stands in it.
    std::ranges::stable_sort(layers, {}, &Layer::sortOrder);
    return layers;
}

void UiSystem::assemble() {
    overlayStale_ = false;
    const std::vector<const Layer*> layers = layersInOrder();
    // What the unchanged layers at the front put together stays; the rest is appended again.
    std::size_t kept = 0;
    // Stamps 1, 2, 3 from last time against 1, 2, 9 now keep two layers. A change far back in the
    // order therefore costs more than one near the front.
    while (kept < layers.size() && kept < assembled_.size() && assembled_[kept].stamp == layers[kept]->stamp)
        ++kept;
    assembled_.resize(kept);
    if (kept == 0) {
        overlay_.vertices.clear();
        overlay_.indices.clear();
        overlay_.batches.clear();
    } else {
        const Assembled& upTo = assembled_.back();
        overlay_.vertices.resize(upTo.vertices);
        overlay_.indices.resize(upTo.indices);
        overlay_.batches.resize(upTo.batches);
        // A layer that is now cut off may have lengthened the last kept batch by sharing its
        // texture. If that grew from 6 to 18 indices, it goes back to 6 here.
        if (!overlay_.batches.empty()) overlay_.batches.back().indexCount = upTo.lastBatchIndices;
    }
    for (std::size_t at = kept; at < layers.size(); ++at) {
        const render::Overlay& part = layers[at]->overlay;
        const auto offset = static_cast<std::uint32_t>(overlay_.vertices.size());
        overlay_.vertices.insert(overlay_.vertices.end(), part.vertices.begin(), part.vertices.end());
        // A layer's indices count from its own first vertex, so after 40 earlier vertices index 3
        // becomes 43.
        for (const std::uint32_t index : part.indices)
            overlay_.indices.push_back(index + offset);
        for (const render::Overlay::Batch& batch : part.batches) {
            if (!batch.camera && batch.indexCount == 0) continue;
            // Canvases that follow one another on the same texture share a draw call.
            if (!overlay_.batches.empty()) {
                render::Overlay::Batch& last = overlay_.batches.back();
                if (!batch.camera && !last.camera && last.texture == batch.texture) {
                    // Adding the counts is enough, because the indices of the two batches already
                    // lie next to each other in the overlay.
                    last.indexCount += batch.indexCount;
                    continue;
                }
            }
            overlay_.batches.push_back(batch);
        }
        // The totals after this layer are the points to which a later call cuts the overlay back.
        assembled_.push_back({.stamp = layers[at]->stamp,
                              .vertices = overlay_.vertices.size(),
                              .indices = overlay_.indices.size(),
                              .batches = overlay_.batches.size(),
                              .lastBatchIndices = overlay_.batches.empty() ? 0 : overlay_.batches.back().indexCount});
    }
}

// Goes through the layers and their entries backwards, so what was drawn last, and lies on top, is
// found first. The refresh makes the entries match the present state of the canvases.
UiSystem::Hit UiSystem::hitAt(core::Vec2 point) {
    refresh();
    const std::vector<const Layer*> layers = layersInOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (auto entry = (*layer)->hits.rbegin(); entry != (*layer)->hits.rend(); ++entry) {
            Graphic* graphic = entry->graphic;
            // The clip is in screen space and is tested with the point as given. The rectangle is
            // in the graphic's own space, so the point is taken there first, which makes a turned
            // or scaled graphic answer to its real shape.
            if (!graphic || !graphic->isActiveAndEnabled() || !entry->clip.contains(point)) continue;
            const core::Vec2 local{entry->toLocal * core::Vec4{point, 0, 1}};
            if (!entry->rect.contains(local)) continue;
            // The topmost graphic ends the search whatever its press target turns out to be, so it
            // shields what lies beneath it.
            return {graphic, pressTargetOf(graphic->object())};
        }
    }
    return {};
}

scene::Object* UiSystem::pressTargetOf(scene::Object& object) { return nearestTaking<PressHandler>(&object); }

std::vector<Text*> UiSystem::visibleTexts() {
    refresh();
    std::vector<Text*> texts;
    for (const Layer* layer : layersInOrder()) {
        for (Text* text : layer->texts) {
            // `draw` records texts by their alpha and not by their content, so empty ones are left
            // out here. The result runs from back to front.
            if (text && text->isActiveAndEnabled() && !text->text().empty()) texts.push_back(text);
        }
    }
    return texts;
}

void UiSystem::beforeUpdates() {
    if (auto* input = world_.findSystem<input::Input>())
        pointers_.route(input->fingers(), *this, static_cast<float>(screenSize().y), focus_);
}

void UiSystem::endFrame() {
    refresh();
    // The graphics get a pointer and not a copy, so later changes to the overlay show through it,
    // and the destructor has to take it back.
    if (auto* graphics = world_.findSystem<render::Graphics>()) graphics->setOverlay(&overlay_);
}

void UiSystem::physicsStep() { triggerAreas_.step(); }

} // namespace ui
