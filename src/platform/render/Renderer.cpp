/*
 * Registers renderers with the world's Graphics system while they are enabled, and reports edits
 * that would leave merged static meshes out of date. The mesh, material and light-map setters
 * store first and then call `changed`, which passes the news on only for an enabled static
 * MeshRenderer.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace render {

void Renderer::setSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    // Makes the next `material()` call copy again instead of editing this shared one.
    ownsMaterial_ = false;
    changed();
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
        ownsMaterial_ = true;
        changed();
    }
    return *material_;
}

void Renderer::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    changed();
}

void Renderer::onEnable() { world().system<Graphics>().add(*this); }
void Renderer::onDisable() { world().system<Graphics>().remove(*this); }

void Renderer::changed() {
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(this);
    if (meshRenderer && meshRenderer->isStatic() && isActiveAndEnabled()) world().system<Graphics>().staticsChanged();
}

void MeshRenderer::setStatic(bool isStatic) {
    if (static_ == isStatic) return;
    // Not sent through `changed`, which tests the old flag here and would miss a switch from
    // moving to static.
    if (isActiveAndEnabled()) world().system<Graphics>().staticsChanged();
    static_ = isStatic;
}

void MeshRenderer::setLightmap(TexturePtr lightmap, core::Vec2 scale, core::Vec2 offset) {
    lightmap_ = std::move(lightmap);
    lightmapScaleOffset_ = {scale, offset};
    changed();
}

} // namespace render
