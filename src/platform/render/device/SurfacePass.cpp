/*
 * Walks the sorted items once and remembers the last variant, material, light map, vertex array
 * and index buffer, so that state is sent only where it differs from the item before. Changes
 * cascade: a new program forces the material to be sent again, and a new vertex array brings its
 * own index buffer. Model matrix, probe and bones belong to the item and are sent for each one
 * that has them. The caller's order of items is kept, so it decides both the blending result and
 * how many changes are needed.
 */
#include "platform/render/device/SurfacePass.h"

#include "platform/render/Graphics.h"
#include "platform/render/device/DrawCall.h"
#include "platform/render/device/ProgramSet.h"
#include "platform/render/device/TextureCache.h"

#include <glm/gtc/type_ptr.hpp>

namespace render::device {

void SurfacePass::draw(std::span<const DrawItem> items, ProgramSet& programs, TextureCache& textures,
                       const Graphics& graphics, const core::Mat4& viewProjection, core::Vec3 eye, float cameraAlpha,
                       FrameStats& stats) {
    int currentVariant = -1;
    const Material* currentMaterial = nullptr;
    const MeshCache::Buffers* currentBuffers = nullptr;
    GLuint currentElements = 0;
    const Texture* currentLightmap = nullptr;
    // The index buffer belongs to the vertex array's state, so one lent the frame's pieces gets its own back.
    const auto giveBackElements = [&] {
        // This binds into whichever vertex array is current, so it has to run while that of
        // currentBuffers is still bound. Left out, a later draw of the same mesh would read its
        // indices from the lent buffer.
        if (currentBuffers && currentElements != currentBuffers->indices)
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, currentBuffers->indices);
    };
    for (const DrawItem& item : items) {
        if (!item.buffers) continue; // Nothing on the device to draw from.
        Program& program = programs.surface(item.variant);
        if (item.variant != currentVariant) {
            // What is drawn so far goes to the rasterizer before the program changes: a software device then shades
            // it on its own threads while this one prepares the next draws, instead of stalling on it later.
            if (currentVariant >= 0) glFlush();
            programs.use(program, graphics, viewProjection, eye);
            currentVariant = item.variant;
            // Uniform values belong to a program, so the new one has not been given this
            // material's colour and placement, even if the item before used the same material.
            currentMaterial = nullptr;
            currentLightmap = nullptr;
        }
        const Material& material = *item.material;
        // Materials are compared by address. Culling, blending and depth writing are also set only
        // here, which suffices because they depend on the material and on cameraAlpha, and that
        // stays the same for the whole call.
        if (&material != currentMaterial) {
            currentMaterial = &material;
            textures.bind(material.main.texture, kMainUnit);
            const core::Color color = material.color;
            glUniform4f(program.at(Uniform::Color), color.r, color.g, color.b, color.a);
            glUniform4f(program.at(Uniform::MainST), material.main.scale.x, material.main.scale.y,
                        material.main.offset.x, material.main.offset.y);
            // Glossiness is raised to at least 1: 0.25 is sent as 1, while 20 stays 20.
            glUniform2f(program.at(Uniform::Specular), material.specular, std::max(material.glossiness, 1.0f));
            if (item.variant & kStickered) {
                std::array<core::Vec4, kStickerLayers> placement;
                for (int layer = 0; layer < kStickerLayers; ++layer) {
                    const TextureSlot& sticker = material.stickers[static_cast<std::size_t>(layer)];
                    textures.bind(sticker.texture, kFirstStickerUnit + layer);
                    // A missing sticker is moved out of its unit square, so it shows nowhere.
                    placement[static_cast<std::size_t>(layer)] =
                        sticker.texture ? core::Vec4{sticker.scale, sticker.offset} : core::Vec4{0, 0, -8, -8};
                }
                glUniform4fv(program.at(Uniform::StickerST), kStickerLayers, glm::value_ptr(placement[0]));
            }
            if (material.doubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
            if (material.blend == Blend::Opaque) {
                glDepthMask(GL_TRUE);
                if (cameraAlpha < 1) {
                    // A fading picture between UI layers: its solid models let the UI below show through.
                    glEnable(GL_BLEND);
                    // With cameraAlpha 0.25 a pixel becomes a quarter of the surface and three
                    // quarters of what was there. The material's own alpha plays no part in these
                    // factors.
                    glBlendColor(0, 0, 0, cameraAlpha);
                    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
                } else {
                    glDisable(GL_BLEND);
                }
            } else {
                glEnable(GL_BLEND);
                // Blended surfaces leave the depth buffer alone, so they don't hide what is drawn
                // behind them later.
                glDepthMask(GL_FALSE);
                if (material.blend == Blend::Additive) {
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                } else {
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                }
            }
        }
        if (item.lightmap && item.lightmap->get() != currentLightmap) {
            currentLightmap = item.lightmap->get();
            textures.bind(*item.lightmap, kSecondUnit);
        }
        // Sent for each lit item, even when the light map stays bound, since items that share one
        // can lie in different parts of it.
        if (item.variant & kLightmapped)
            glUniform4fv(program.at(Uniform::LightmapST), 1, glm::value_ptr(item.lightmapST));
        glUniformMatrix4fv(program.at(Uniform::Model), 1, GL_FALSE, glm::value_ptr(item.model));
        glUniform4fv(program.at(Uniform::Probe), 1, glm::value_ptr(item.probe));
        // An item may have a skinned variant but no skinned mesh, as in StateSamples; the bone
        // uniform then keeps its former values.
        if (item.skinned) {
            // The shortest of the three limits wins, so neither list is read past its end and
            // bones_ never overflows; bones beyond kMostBones are not sent.
            const std::size_t count =
                std::min({item.skinned->bones.size(), item.skinned->bindPoses.size(), kMostBones});
            for (std::size_t bone = 0; bone < count; ++bone) {
                const scene::Object* object = item.skinned->bones[bone];
                // A missing bone takes the mesh object's own matrix, so the vertices weighted to
                // it follow the object rigidly.
                const core::Mat4 matrix = object ? object->worldMatrix() * item.skinned->bindPoses[bone]
                                                 : item.skinned->object().worldMatrix();
                // glm indexes by column first, so this gathers the upper three rows, with the
                // translation in w. Bone 2 fills bones_[6] to bones_[8]. The fourth row of an
                // affine matrix is always 0, 0, 0, 1 and is left out.
                for (int row = 0; row < 3; ++row)
                    bones_[bone * 3 + static_cast<std::size_t>(row)] = {matrix[0][row], matrix[1][row], matrix[2][row],
                                                                        matrix[3][row]};
            }
            glUniform4fv(program.at(Uniform::Bones), static_cast<GLsizei>(count * 3), glm::value_ptr(bones_[0]));
        }
        if (item.buffers != currentBuffers) {
            // Has to come before the new vertex array is bound, or the old mesh's index buffer
            // would be put into the new one.
            giveBackElements();
            currentBuffers = item.buffers;
            currentElements = item.buffers->indices;
            glBindVertexArray(item.buffers->vertexArray);
        }
        const GLuint elements = item.elements ? *item.elements : item.buffers->indices;
        if (elements != currentElements) {
            currentElements = elements;
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
        }
        drawTriangles(item.indexCount, item.firstIndex, stats);
    }
    // The last mesh may still hold a lent index buffer, which would outlast this call in its
    // vertex array.
    giveBackElements();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace render::device
