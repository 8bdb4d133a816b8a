/*
 * Streams the overlay's whole geometry once, then walks the batches, each taking the next stretch
 * of the indices. A batch with a camera interrupts this: its picture is drawn through the
 * callback, which may change the device's state, so the overlay's own state is set up again before
 * the next batch.
 */
#include "platform/render/device/OverlayPass.h"

#include "platform/render/Camera.h"
#include "platform/render/device/DrawCall.h"
#include "platform/render/device/ProgramSet.h"
#include "platform/render/device/TextureCache.h"

namespace render::device {

OverlayPass::OverlayPass() {
    stream_.describe<OverlayVertex>(2);
    glBindVertexArray(0);
}

void OverlayPass::draw(const Overlay& overlay, core::IVec2 targetSize, ProgramSet& programs, TextureCache& textures,
                       FrameStats& stats, const DrawCamera& drawCamera) {
    if (overlay.batches.empty()) return;
    Program& program = programs.overlay();
    const auto prepare = [&] {
        glUseProgram(program.id());
        glUniform2f(program.at(Uniform::ScreenSize), static_cast<float>(targetSize.x),
                    static_cast<float>(targetSize.y));
        stream_.bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
        // = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, targetSize.x, targetSize.y);
    };
    prepare();
    stream_.upload(overlay.vertices, overlay.indices);
    std::size_t next = 0;
    for (const Overlay::Batch& batch : overlay.batches) {
        const std::size_t first = next;
        // Held to the indices there are: with 100 of them, a batch of 6 that starts at 96 draws
        // only 4, and those after it draw none.
        next = std::min(next + batch.indexCount, overlay.indices.size());
        if (Camera* camera = batch.camera) {
            const core::Rect area = batch.viewport;
            const core::Rect clip = batch.clip.intersection(area);
            if (clip.isEmpty() || area.isEmpty()) continue;
            const core::IVec2 origin{glm::floor(area.min)};
            const core::IVec2 size{glm::round(area.size())};
            glViewport(origin.x, origin.y, size.x, size.y);
            const core::IVec2 clipOrigin{glm::floor(clip.min)};
            // Rounded outwards, so that pixels partly inside the clip are kept: from 10.4 to 20.2
            // the scissor starts at 10 and is 11 wide.
            const core::IVec2 clipSize{glm::ceil(clip.max) - glm::floor(clip.min)};
            glEnable(GL_SCISSOR_TEST);
            glScissor(clipOrigin.x, clipOrigin.y, clipSize.x, clipSize.y);
            glDisable(GL_BLEND);
            const ClearFlags flags = camera->clearFlags;
            // Around its models the UI below shows, so only the depth is cleared.
            camera->clearFlags = flags == ClearFlags::SolidColor ? flags : ClearFlags::DepthOnly;
            drawCamera(*camera, size, core::clamp01(batch.alpha));
            // The camera belongs to the caller, so its flags are changed only for the length of
            // this draw.
            camera->clearFlags = flags;
            glDisable(GL_SCISSOR_TEST);
            prepare();
            continue;
        }
        if (next == first) continue;
        textures.bind(batch.texture, kMainUnit);
        drawTriangles(static_cast<GLsizei>(next - first), first, stats);
    }
    glDisable(GL_BLEND);
}

} // namespace render::device
