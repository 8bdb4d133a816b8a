#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace render {

// Draws a mesh at its object with a material, for the cameras whose mask holds the object's layer. The material is
// shared with the other renderers that show it until `material()` gives this one its own copy, which is the way to
// dress one object without touching the others.
class Renderer : public scene::Behaviour {
public:
    const MaterialPtr& sharedMaterial() const { return material_; }
    void setSharedMaterial(MaterialPtr material);

    // This renderer's own copy, made on first use.
    Material& material();

    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);

protected:
    void onEnable() override;
    void onDisable() override;

    // Tells the batches of unmoving renderers that this one has changed.
    void changed();

private:
    MaterialPtr material_;
    MeshPtr mesh_;
    bool ownsMaterial_ = false;
};

// A mesh that moves with its object. A static one is merged with the other static meshes of its material into a few
// large draws, so its object must not move while it is enabled; it reads its pose when it is enabled.
class MeshRenderer : public Renderer {
public:
    void setStatic(bool isStatic);
    bool isStatic() const { return static_; }

    // A baked light map replaces the sun and the sky for this mesh: it is sampled at the vertices' light-map
    // coordinates, each multiplied by `lightmapScale` and moved by `lightmapOffset`, and 0.5 in it is plain light.
    void setLightmap(TexturePtr lightmap, core::Vec2 scale = {1, 1}, core::Vec2 offset = {0, 0});
    const TexturePtr& lightmap() const { return lightmap_; }
    core::Vec4 lightmapScaleOffset() const { return lightmapScaleOffset_; }

private:
    bool static_ = false;
    TexturePtr lightmap_;
    core::Vec4 lightmapScaleOffset_{1, 1, 0, 0};
};

inline constexpr std::size_t kMostBones = 64;

// A skinned mesh: each vertex follows up to four bones, which are objects of the scene, usually below this one. The
// bind poses are the inverse of each bone's world matrix in the pose that the mesh was modelled in.
class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<core::Handle<scene::Object>> bones;
    std::vector<core::Mat4> bindPoses;

    // The bounds for culling, in this object's space, since the mesh's own do not follow the bones. Empty means the
    // mesh's bounds grown by half their size.
    std::optional<Bounds> localBounds;

    // A lighter mesh over the same bones, drawn in place of the mesh where the bounds stand fewer than
    // `farBelowPixels` pixels tall on the screen.
    MeshPtr farMesh;
    float farBelowPixels = 0;
};

} // namespace render
