/*
 * Keeps the lists of cameras, renderers and effects as bare pointers, and raises the static
 * revision when a static mesh renderer joins or leaves.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Camera.h"
#include "platform/render/Effect.h"
#include "platform/render/Renderer.h"

namespace render {
namespace {

// The last item takes the removed one's place, so nothing shifts but the order changes: taking A
// from [A, B, C] leaves [C, B]. An absent item changes nothing.
template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    const auto found = std::ranges::find(list, &item);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}

} // namespace

Graphics::Graphics() : glyphs_(std::make_shared<BlockGlyphs>()) {}
Graphics::~Graphics() = default;

void Graphics::setAntiAliasing(int samples) { samples_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0; }

void Graphics::add(Camera& camera) { cameras_.push_back(&camera); }
void Graphics::remove(Camera& camera) { removeFrom(cameras_, camera); }

void Graphics::add(Renderer& renderer) {
    renderers_.push_back(&renderer);
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
    if (meshRenderer && meshRenderer->isStatic()) staticsChanged();
}

void Graphics::remove(Renderer& renderer) {
    removeFrom(renderers_, renderer);
    // The cast needs the object's MeshRenderer part to be still alive, so a base class's
    // destructor is too late to call this.
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
    if (meshRenderer && meshRenderer->isStatic()) staticsChanged();
}

void Graphics::add(Effect& effect) { effects_.push_back(&effect); }
void Graphics::remove(Effect& effect) { removeFrom(effects_, effect); }

} // namespace render
