/*
 * Gathers the effects that a camera's mask lets through into one geometry, then sends it to the
 * device in a single upload and draws it run by run. `collect` keeps nothing in the pass, so it
 * can be done ahead and its result handed to `draw`; otherwise `draw` fills `effects_` itself.
 * Both must be given the same camera, since the geometry is built around its eye.
 */
#include "platform/render/device/EffectPass.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/device/DrawCall.h"
#include "platform/render/device/ProgramSet.h"
#include "platform/render/device/TextureCache.h"

namespace render::device {

EffectPass::EffectPass() {
    stream_.describe<EffectVertex>(3);
    glBindVertexArray(0);
}

void EffectPass::collect(Graphics& graphics, const Camera& camera, EffectGeometry& geometry) {
    geometry.clear();
    const scene::Object& eye = camera.object();
    const EffectView view{eye.position(), eye.right(), eye.up(), eye.forward()};
    for (Effect* effect : graphics.effects()) {
        // The mask has one bit per layer: an effect on layer 3 is built when bit 3, the value 8,
        // is set.
        if (camera.cullingMask & (scene::LayerMask{1} << effect->object().layer())) effect->build(geometry, view);
    }
    geometry.sortForDrawing();
}

void EffectPass::draw(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection, ProgramSet& programs,
                      TextureCache& textures, FrameStats& stats, const EffectGeometry* collected) {
    if (!collected) collect(graphics, camera, effects_);
    const EffectGeometry& effects = collected ? *collected : effects_;
    if (effects.indices().empty()) return;
    programs.use(programs.effect(), graphics, viewProjection, camera.object().position());
    stream_.bind();
    stream_.upload(effects.vertices(), effects.indices());
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The runs on surfaces come first, so that the depth offset, which a software device pays dearly to switch, is
    // switched on and off once.
    bool offset = false;
    for (const EffectGeometry::Run& run : effects.runs()) {
        textures.bind(run.texture, kMainUnit);
        if (run.blend == Blend::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (run.depthOffset != offset) {
            offset = run.depthOffset;
            if (offset) {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -4);
            } else {
                glDisable(GL_POLYGON_OFFSET_FILL);
            }
        }
        drawTriangles(static_cast<GLsizei>(run.indexCount), run.firstIndex, stats);
    }
    // The last run may have left the offset on: after runs with on, on, off the loop has disabled
    // it, after on, on it has not.
    if (offset) glDisable(GL_POLYGON_OFFSET_FILL);
    // Clearing depth obeys this mask too, so if it stayed off, the next clear would leave the old
    // depths in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace render::device
