#include "platform/render/FrameRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Effect.h"
#include "platform/render/Graphics.h"
#include "platform/render/StaticBatches.h"
#include "platform/render/device/Clouds.h"
#include "platform/render/device/Gl.h"
#include "platform/render/device/MeshCache.h"
#include "platform/render/device/PartBatches.h"
#include "platform/render/device/Program.h"
#include "platform/render/device/ShaderSources.h"
#include "platform/render/device/TextureCache.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <unordered_map>

namespace render {
namespace {

using device::Program;
using device::Uniform;

// The variants of the surface program, as bits.
constexpr int kSkinned = 1;
constexpr int kLightmapped = 2;
constexpr int kStickered = 4;
constexpr int kUnlit = 8;
// Highlights cost a power and two roots in every pixel; a device without real branches would pay them even for the
// many surfaces without any, so they are a variant of their own.
constexpr int kSpecular = 16;
constexpr int kVariantCount = 32;

bool isUsefulVariant(int variant) {
    const bool lightmapped = (variant & kLightmapped) != 0;
    const bool unlit = (variant & kUnlit) != 0;
    return !(lightmapped && (variant & (kSkinned | kUnlit))) && !(unlit && (variant & kSpecular));
}

std::string definesOf(int variant) {
    std::string defines;
    if (variant & kSkinned) defines += "#define SKINNED\n";
    if (variant & kLightmapped) defines += "#define LIGHTMAP\n";
    if (variant & kStickered) defines += "#define STICKERS\n";
    if (variant & kUnlit) defines += "#define UNLIT\n";
    if (variant & kSpecular) defines += "#define SPECULAR\n";
    return defines;
}

// Near surfaces first, so that hidden pixels are rejected by depth before they are shaded; a logarithmic scale keeps
// the order meaningful both near and far.
std::uint64_t depthBucket(float distance, int bits) {
    const float scaled = std::log2(1 + std::max(distance, 0.0f)) / 10; // 0..1 up to about 1 km.
    return static_cast<std::uint64_t>(core::clamp01(scaled) * static_cast<float>((1 << bits) - 1));
}

struct Frustum {
    std::array<core::Vec4, 6> planes;

    explicit Frustum(const core::Mat4& m) {
        const core::Mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }

    bool sees(const Bounds& box) const {
        const core::Vec3 centre = box.centre();
        const core::Vec3 extent = box.extent();
        return std::ranges::all_of(planes, [&](const core::Vec4& plane) {
            const core::Vec3 normal{plane};
            return glm::dot(normal, centre) + glm::dot(glm::abs(normal), extent) + plane.w >= 0;
        });
    }
};

struct DrawItem {
    std::uint64_t key;
    float distance;
    int variant;
    const Material* material;
    const device::MeshCache::Buffers* buffers;
    core::Mat4 model;
    const TexturePtr* lightmap;
    core::Vec4 lightmapST;
    const SkinnedMeshRenderer* skinned;
    core::Vec4 probe; // The light where a moving thing stands; 1 for the rest.
    GLsizei indexCount;
    std::size_t firstIndex;
    GLuint
        elements; // The index buffer to draw from: the frame's own for a batch drawn in pieces, else 0 for the mesh's.
};

struct OverlayState {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
};

// A vertex array over buffers that are filled anew each time: position, texture coordinates and colour.
template <class StreamVertex>
void describeStream(OverlayState& stream, GLint positionSize) {
    device::makeVertexArray(stream.vertexArray, stream.vertices, stream.indices);
    constexpr GLsizei stride = sizeof(StreamVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, color)));
}

// Whether a later camera on the screen fills every pixel of this one's viewport anew, with its sky or its colour, so
// that nothing this one draws would show.
bool isPaintedOver(const Camera* camera, std::span<Camera* const> later) {
    return std::ranges::any_of(later, [&](const Camera* over) {
        const bool fills = over->clearFlags == ClearFlags::Sky || over->clearFlags == ClearFlags::SolidColor;
        return fills && !over->target && !over->onlyInOverlay &&
               glm::all(glm::lessThanEqual(over->viewport.min, camera->viewport.min)) &&
               glm::all(glm::greaterThanEqual(over->viewport.max, camera->viewport.max));
    });
}

// The share of the depth range that each camera drawn over the ones before it gets, nearest last. Its 24-bit
// share still holds hundreds of thousands of steps for what such a camera shows, a gun in hand.
constexpr float kOverSlice = 1.0f / 64;

// The part of the depth range that a camera draws into. A camera that draws over the picture (one that clears only
// depth) is given a nearer slice than every camera before it instead of clearing the depth: a clear in the middle of
// a frame makes a software renderer finish everything drawn so far before it goes on.
struct DepthSlice {
    float near = 0;
    float far = 1;
    bool clears = true; // False for a camera whose slice already keeps it in front, so that it need not clear.
};

// The slices of the cameras that draw into one picture, in their order.
std::vector<DepthSlice> depthSlicesOf(std::span<Camera* const> cameras) {
    std::vector<DepthSlice> slices(cameras.size());
    int over = 0;
    for (std::size_t at = cameras.size(); at-- > 0;) {
        const ClearFlags clear = cameras[at]->clearFlags;
        const bool drawsOver = clear == ClearFlags::DepthOnly && at > 0;
        const float near = static_cast<float>(over) * kOverSlice;
        slices[at] = {near, drawsOver ? near + kOverSlice : 1, !drawsOver};
        if (drawsOver) ++over;
    }
    // A camera that clears nothing goes on in the depth of the one before it.
    for (std::size_t at = 1; at < cameras.size(); ++at) {
        if (cameras[at]->clearFlags == ClearFlags::Nothing)
            slices[at] = {slices[at - 1].near, slices[at - 1].far, false};
    }
    return slices;
}

void setColor(GLint location, core::Color color) {
    if (location >= 0) glUniform3f(location, color.r, color.g, color.b);
}

} // namespace

struct FrameRenderer::Device {
    device::TextureCache textures;
    device::MeshCache meshes;
    std::array<std::unique_ptr<Program>, kVariantCount> surfaces;
    std::unique_ptr<Program> sky;
    std::unique_ptr<Program> effect;
    std::unique_ptr<Program> overlay;
    std::unique_ptr<Program> fill;
    TexturePtr clouds = device::makeCloudTexture();
    TexturePtr checker = device::makeCheckerTexture();
    GLuint emptyVertexArray = 0;
    OverlayState effectStream;
    OverlayState overlayStream;
    int mostSamples = 0;

    // The scene is drawn at its own resolution and samples, then scaled onto the target.
    GLuint sceneFramebuffer = 0;
    GLuint sceneColor = 0;
    GLuint sceneDepth = 0;
    GLuint resolveFramebuffer = 0;
    GLuint resolveColor = 0;
    core::IVec2 sceneSize{0, 0};
    int sceneSamples = -1;

    struct TargetBuffers {
        RenderTexturePtr texture;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };
    std::unordered_map<const RenderTexture*, TargetBuffers> renderTargets;

    std::vector<StaticBatch> staticBatches;
    std::uint32_t staticRevision = ~0u;
    const Graphics* staticOwner = nullptr;

    // What each camera's occluders hide, and the indices of the batches of which only some pieces show, copied one
    // after another into a buffer of the frame's own so that each still takes one draw.
    OcclusionBuffer occlusion;
    struct IndexCopy {
        GLuint from;
        std::size_t first; // In indices, in the batch's buffer.
        std::size_t count;
        std::size_t to; // In indices, in the frame's buffer.
    };
    std::vector<IndexCopy> indexCopies;
    std::vector<std::pair<std::size_t, std::size_t>> visibleRuns;
    GLuint pieceIndices = 0;
    device::PartBatches parts;
    std::vector<core::Mat4> poses;

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<Camera*> cameras;
    std::vector<Camera*> sceneCameras; // Those that draw into the frame's own picture, in order.
    EffectGeometry effects;
    std::array<core::Vec4, kMostBones * 3> bones{};

    std::uint64_t frame = 1;
    std::uint64_t cameraStamp = 0;
    FrameStats stats;
    float time = 0;
    float cameraAlpha = 1;

    Device();
    ~Device();

    Program& surface(int variant);
    void ensureSceneBuffers(core::IVec2 size, int samples);
    TargetBuffers& targetOf(const RenderTexturePtr& texture);
    // Deletes the buffers of the render textures that nobody but the renderer holds any longer.
    void releaseUnheldTargets();

    void drawCamera(Graphics& graphics, Camera& camera, core::IVec2 area, bool flipY, DepthSlice slice = {});
    void collect(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection, core::Vec3 eye,
                 core::IVec2 area);
    void uploadPieces();
    void drawItems(Graphics& graphics, std::vector<DrawItem>& items, const core::Mat4& viewProjection, core::Vec3 eye);
    void setCameraUniforms(Program& program, const Graphics& graphics, const core::Mat4& viewProjection,
                           core::Vec3 eye);
    void drawSky(const Graphics& graphics, const core::Mat4& viewProjection);
    void drawEffects(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection);
    void drawOverlay(Graphics& graphics, const Overlay& overlay, DrawTarget target);
    void drawElements(GLsizei count, std::size_t firstIndex) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * 4));
        ++stats.drawCalls;
        stats.triangles += count / 3;
    }
};

FrameRenderer::Device::Device() {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glGenBuffers(1, &pieceIndices);
    glGenVertexArrays(1, &emptyVertexArray);
    describeStream<EffectVertex>(effectStream, 3);
    describeStream<OverlayVertex>(overlayStream, 2);
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

FrameRenderer::Device::~Device() {
    for (auto& [key, target] : renderTargets) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    }
    glDeleteFramebuffers(1, &sceneFramebuffer);
    glDeleteFramebuffers(1, &resolveFramebuffer);
    const GLuint renderbuffers[] = {sceneColor, sceneDepth, resolveColor};
    glDeleteRenderbuffers(3, renderbuffers);
    for (OverlayState* stream : {&effectStream, &overlayStream}) {
        glDeleteVertexArrays(1, &stream->vertexArray);
        glDeleteBuffers(1, &stream->vertices);
        glDeleteBuffers(1, &stream->indices);
    }
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteBuffers(1, &pieceIndices);
}

Program& FrameRenderer::Device::surface(int variant) {
    std::unique_ptr<Program>& program = surfaces[static_cast<std::size_t>(variant)];
    if (!program) {
        program = std::make_unique<Program>(fmt::format("surface {}", variant), definesOf(variant),
                                            device::shaders::kSurfaceVertex, device::shaders::kSurfaceFragment);
    }
    return *program;
}

void FrameRenderer::Device::ensureSceneBuffers(core::IVec2 size, int samples) {
    if (size == sceneSize && samples == sceneSamples) return;
    sceneSize = size;
    sceneSamples = samples;
    if (!sceneFramebuffer) {
        glGenFramebuffers(1, &sceneFramebuffer);
        glGenFramebuffers(1, &resolveFramebuffer);
        glGenRenderbuffers(1, &sceneColor);
        glGenRenderbuffers(1, &sceneDepth);
        glGenRenderbuffers(1, &resolveColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    }
}

FrameRenderer::Device::TargetBuffers& FrameRenderer::Device::targetOf(const RenderTexturePtr& texture) {
    TargetBuffers& target = renderTargets[texture.get()];
    if (target.framebuffer) return target;
    target.texture = texture;
    const core::IVec2 size = glm::max(texture->size(), core::IVec2{1, 1});
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    textures.adopt(texture->texture(), target.color);
    return target;
}

void FrameRenderer::Device::releaseUnheldTargets() {
    std::erase_if(renderTargets, [&](const auto& item) {
        const TargetBuffers& target = item.second;
        if (target.texture.use_count() > 1) return false;
        textures.forget(*target.texture->texture());
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
        return true;
    });
}

void FrameRenderer::Device::setCameraUniforms(Program& program, const Graphics& graphics,
                                              const core::Mat4& viewProjection, core::Vec3 eye) {
    glUseProgram(program.id());
    if (program.cameraStamp == cameraStamp) return;
    program.cameraStamp = cameraStamp;
    glUniformMatrix4fv(program.at(Uniform::ViewProjection), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.at(Uniform::CameraPosition), 1, glm::value_ptr(eye));
    if (program.frameStamp == frame) return;
    program.frameStamp = frame;
    const Sky& sky = graphics.sky;
    const core::Vec3 towardsSun = glm::normalize(sky.towardsSun);
    glUniform3fv(program.at(Uniform::TowardsSun), 1, glm::value_ptr(towardsSun));
    setColor(program.at(Uniform::SunColor), sky.sun * sky.sunStrength);
    setColor(program.at(Uniform::SkyColor), (sky.zenith * 0.5f + sky.horizon * 0.5f) * sky.skyStrength);
    setColor(program.at(Uniform::GroundColor), sky.ground * sky.skyStrength);
    setColor(program.at(Uniform::HazeColor), sky.haze);
    setColor(program.at(Uniform::Zenith), sky.zenith);
    setColor(program.at(Uniform::Horizon), sky.horizon);
    glUniform1f(program.at(Uniform::HazeDistance), std::max(sky.hazeDistance, 1.0f));
    glUniform1f(program.at(Uniform::Cover), core::clamp01(sky.cloudCover));
    glUniform1f(program.at(Uniform::Time), time);
}

void FrameRenderer::Device::collect(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection,
                                    core::Vec3 eye, core::IVec2 area) {
    opaque.clear();
    transparent.clear();
    indexCopies.clear();
    std::size_t pieceSize = 0;
    const Frustum frustum{viewProjection};
    // Occluders stand for the world's closed surfaces: a camera that draws over the picture, such as the gun's, is
    // not hidden by them.
    if (graphics.occlusionCulling() && !graphics.occluders().empty() && camera.clearFlags != ClearFlags::DepthOnly) {
        occlusion.prepare(viewProjection, eye, area, graphics.occluders());
    } else {
        occlusion.clear();
    }
    const int order = drawOrderFor(camera.object().forward());
    const auto hidden = [&](const Bounds& bounds) {
        if (!frustum.sees(bounds)) {
            ++stats.culled;
            return true;
        }
        if (occlusion.hides(bounds)) {
            ++stats.culled;
            ++stats.occluded;
            return true;
        }
        return false;
    };
    const auto push = [&](int variant, const Material& material, const device::MeshCache::Buffers& buffers,
                          const core::Mat4& model, const Bounds& bounds, const TexturePtr* lightmap,
                          core::Vec4 lightmapST, const SkinnedMeshRenderer* skinned, bool moves, GLsizei count,
                          std::size_t first, GLuint elements) {
        if (material.shading == Shading::Unlit) variant = (variant & ~kLightmapped) | kUnlit;
        if (material.hasStickers()) variant |= kStickered;
        if (material.specular > 0 && !(variant & kUnlit)) variant |= kSpecular;
        const float distance = glm::distance(eye, bounds.centre());
        // Opaque draws go near to far by the nearest point of their bounds: a large batch that holds the eye is
        // drawn first, whatever the distance to its middle.
        const float nearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        // What moves takes the baked light of where it stands, read once a frame at the middle of its bounds.
        const core::Vec4 probe =
            moves && !(variant & (kLightmapped | kUnlit)) ? graphics.lightAt(bounds.centre()) : core::Vec4{1};
        const bool isOpaque = material.blend == Blend::Opaque;
        const std::uint64_t key = isOpaque
                                      ? (static_cast<std::uint64_t>(variant) << 58) | (depthBucket(nearest, 6) << 52) |
                                            (static_cast<std::uint64_t>(material.id() & 0xFFFFF) << 32) |
                                            (depthBucket(nearest, 20) << 12)
                                      : 0;
        (isOpaque ? opaque : transparent)
            .push_back({key, distance, variant, &material, &buffers, model, lightmap, lightmapST, skinned, probe, count,
                        first, elements});
    };
    const auto place = [&](int variant, const Material& material, const device::MeshCache::Buffers& buffers,
                           const core::Mat4& model, const Bounds& bounds, const TexturePtr* lightmap,
                           core::Vec4 lightmapST, const SkinnedMeshRenderer* skinned, bool moves,
                           const StaticBatch* batch = nullptr) {
        if (hidden(bounds)) return;
        // Of a sorted batch, the chunks of the run for this eye that it sees, still near to far.
        GLsizei count = buffers.indexCount;
        std::size_t first = 0;
        GLuint elements = 0;
        if (batch && batch->orders > 1) {
            const std::size_t triangles = static_cast<std::size_t>(buffers.indexCount) / 3 / kDrawOrders;
            const std::size_t perRun = (triangles + kChunkTriangles - 1) / kChunkTriangles;
            const Bounds* chunks = batch->chunks.data() + perRun * static_cast<std::size_t>(order);
            const std::size_t runStart = triangles * static_cast<std::size_t>(order) * 3;
            visibleRuns.clear();
            for (std::size_t chunk = 0; chunk < perRun; ++chunk) {
                if (!frustum.sees(chunks[chunk])) continue;
                if (occlusion.hides(chunks[chunk])) {
                    ++stats.occluded;
                    continue;
                }
                const std::size_t start = runStart + chunk * kChunkTriangles * 3;
                const std::size_t end = runStart + std::min((chunk + 1) * kChunkTriangles, triangles) * 3;
                if (!visibleRuns.empty() && visibleRuns.back().second == start) {
                    visibleRuns.back().second = end;
                } else {
                    visibleRuns.emplace_back(start, end);
                }
            }
            if (visibleRuns.empty()) {
                ++stats.culled;
                return;
            }
            if (visibleRuns.size() == 1) {
                first = visibleRuns.front().first;
                count = static_cast<GLsizei>(visibleRuns.front().second - first);
            } else {
                first = pieceSize;
                for (const auto& [start, end] : visibleRuns) {
                    indexCopies.push_back({buffers.indices, start, end - start, pieceSize});
                    pieceSize += end - start;
                }
                count = static_cast<GLsizei>(pieceSize - first);
                elements = pieceIndices;
            }
        }
        push(variant, material, buffers, model, bounds, lightmap, lightmapST, skinned, moves, count, first, elements);
    };

    for (const StaticBatch& batch : staticBatches) {
        if (!(camera.cullingMask & (scene::LayerMask{1} << batch.layer))) continue;
        place(batch.lightmap ? kLightmapped : 0, *batch.material, meshes.get(batch.mesh), core::Mat4{1}, batch.bounds,
              &batch.lightmap, {1, 1, 0, 0}, nullptr, false, &batch);
    }
    parts.clear();
    for (Renderer* renderer : graphics.renderers()) {
        const scene::Object& object = renderer->object();
        if (!(camera.cullingMask & (scene::LayerMask{1} << object.layer()))) continue;
        if (!renderer->mesh() || !renderer->sharedMaterial()) continue;
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (meshRenderer && meshRenderer->isStatic()) continue;
        const core::Mat4& matrix = object.worldMatrix();
        const Mesh& mesh = *renderer->mesh();
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            if (!mesh.isSkinned()) continue;
            const Bounds& own = mesh.bounds();
            const Bounds local = skinned->localBounds.value_or(Bounds{own.min - own.extent(), own.max + own.extent()});
            const Bounds bounds = local.transformed(matrix);
            if (device::PartBatches::acceptsSkinned(mesh)) {
                if (hidden(bounds)) continue;
                poses.clear();
                const std::size_t count = std::min({skinned->bones.size(), skinned->bindPoses.size(), kMostBones});
                for (std::size_t bone = 0; bone < count; ++bone) {
                    const scene::Object* at = skinned->bones[bone];
                    poses.push_back(at ? at->worldMatrix() * skinned->bindPoses[bone] : matrix);
                }
                parts.addSkinned({&object, 0, renderer->sharedMaterial().get(), &renderer->mesh(), matrix, bounds},
                                 poses);
                continue;
            }
            place(kSkinned, *renderer->sharedMaterial(), meshes.get(renderer->mesh()), core::Mat4{1}, bounds, nullptr,
                  {1, 1, 0, 0}, skinned, true);
            continue;
        }
        const bool lightmapped = meshRenderer && meshRenderer->lightmap();
        const Bounds bounds = mesh.bounds().transformed(matrix);
        if (!lightmapped && device::PartBatches::accepts(mesh, *renderer->sharedMaterial())) {
            if (hidden(bounds)) continue;
            const scene::Object* model = &object;
            while (model->parent())
                model = model->parent();
            parts.add({model, 0, renderer->sharedMaterial().get(), &renderer->mesh(), matrix, bounds});
            continue;
        }
        place(lightmapped ? kLightmapped : 0, *renderer->sharedMaterial(), meshes.get(renderer->mesh()), matrix, bounds,
              lightmapped ? &meshRenderer->lightmap() : nullptr,
              meshRenderer ? meshRenderer->lightmapScaleOffset() : core::Vec4{1, 1, 0, 0}, nullptr, true);
    }
    for (const device::PartBatches::Draw& draw : parts.build()) {
        if (const device::PartBatches::Part* part = draw.part) {
            const device::MeshCache::Buffers& buffers = meshes.get(*part->mesh);
            push(part->variant, *part->material, buffers, part->matrix, part->bounds, nullptr, {1, 1, 0, 0}, nullptr,
                 true, buffers.indexCount, 0, 0);
        } else {
            push(draw.first->variant, *draw.first->material, parts.buffers(), core::Mat4{1}, draw.bounds, nullptr,
                 {1, 1, 0, 0}, nullptr, true, static_cast<GLsizei>(draw.indexCount), draw.firstIndex, 0);
        }
    }
    std::ranges::sort(opaque, {}, &DrawItem::key);
    std::ranges::sort(transparent, std::ranges::greater{}, &DrawItem::distance);
    uploadPieces();
}

void FrameRenderer::Device::uploadPieces() {
    if (indexCopies.empty()) return;
    const IndexCopy& last = indexCopies.back();
    // A fresh store each time, so that the device need not wait for the draws of the last camera that used it.
    glBindBuffer(GL_COPY_WRITE_BUFFER, pieceIndices);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>((last.to + last.count) * 4), nullptr, GL_STREAM_DRAW);
    for (const IndexCopy& copy : indexCopies) {
        glBindBuffer(GL_COPY_READ_BUFFER, copy.from);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(copy.first * 4),
                            static_cast<GLintptr>(copy.to * 4), static_cast<GLsizeiptr>(copy.count * 4));
    }
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

void FrameRenderer::Device::drawItems(Graphics& graphics, std::vector<DrawItem>& items,
                                      const core::Mat4& viewProjection, core::Vec3 eye) {
    int currentVariant = -1;
    const Material* currentMaterial = nullptr;
    const device::MeshCache::Buffers* currentBuffers = nullptr;
    GLuint currentElements = 0;
    const Texture* currentLightmap = nullptr;
    // The index buffer belongs to the vertex array's state, so one lent the frame's pieces gets its own back.
    const auto giveBackElements = [&] {
        if (currentBuffers && currentElements != currentBuffers->indices)
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, currentBuffers->indices);
    };
    for (const DrawItem& item : items) {
        if (!item.buffers) continue; // Nothing on the device to draw from.
        Program& program = surface(item.variant);
        if (item.variant != currentVariant) {
            // What is drawn so far goes to the rasterizer before the program changes: a software device then shades
            // it on its own threads while this one prepares the next draws, instead of stalling on it later.
            if (currentVariant >= 0) glFlush();
            setCameraUniforms(program, graphics, viewProjection, eye);
            currentVariant = item.variant;
            currentMaterial = nullptr;
            currentLightmap = nullptr;
        }
        const Material& material = *item.material;
        if (&material != currentMaterial) {
            currentMaterial = &material;
            textures.bind(material.main.texture, device::kMainUnit);
            const core::Color color = material.color;
            glUniform4f(program.at(Uniform::Color), color.r, color.g, color.b, color.a);
            glUniform4f(program.at(Uniform::MainST), material.main.scale.x, material.main.scale.y,
                        material.main.offset.x, material.main.offset.y);
            glUniform2f(program.at(Uniform::Specular), material.specular, std::max(material.glossiness, 1.0f));
            if (item.variant & kStickered) {
                std::array<core::Vec4, kStickerLayers> placement;
                for (int layer = 0; layer < kStickerLayers; ++layer) {
                    const TextureSlot& sticker = material.stickers[static_cast<std::size_t>(layer)];
                    textures.bind(sticker.texture, device::kFirstStickerUnit + layer);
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
                    glBlendColor(0, 0, 0, cameraAlpha);
                    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
                } else {
                    glDisable(GL_BLEND);
                }
            } else {
                glEnable(GL_BLEND);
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
            textures.bind(*item.lightmap, device::kSecondUnit);
        }
        if (item.variant & kLightmapped)
            glUniform4fv(program.at(Uniform::LightmapST), 1, glm::value_ptr(item.lightmapST));
        glUniformMatrix4fv(program.at(Uniform::Model), 1, GL_FALSE, glm::value_ptr(item.model));
        glUniform4fv(program.at(Uniform::Probe), 1, glm::value_ptr(item.probe));
        if (item.skinned) {
            const std::size_t count =
                std::min({item.skinned->bones.size(), item.skinned->bindPoses.size(), kMostBones});
            for (std::size_t bone = 0; bone < count; ++bone) {
                const scene::Object* object = item.skinned->bones[bone];
                const core::Mat4 matrix = object ? object->worldMatrix() * item.skinned->bindPoses[bone]
                                                 : item.skinned->object().worldMatrix();
                for (int row = 0; row < 3; ++row)
                    bones[bone * 3 + static_cast<std::size_t>(row)] = {matrix[0][row], matrix[1][row], matrix[2][row],
                                                                       matrix[3][row]};
            }
            glUniform4fv(program.at(Uniform::Bones), static_cast<GLsizei>(count * 3), glm::value_ptr(bones[0]));
        }
        if (item.buffers != currentBuffers) {
            giveBackElements();
            currentBuffers = item.buffers;
            currentElements = item.buffers->indices;
            glBindVertexArray(item.buffers->vertexArray);
        }
        const GLuint elements = item.elements ? item.elements : item.buffers->indices;
        if (elements != currentElements) {
            currentElements = elements;
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
        }
        drawElements(item.indexCount, item.firstIndex);
    }
    giveBackElements();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void FrameRenderer::Device::drawSky(const Graphics& graphics, const core::Mat4& viewProjection) {
    if (!sky) sky = std::make_unique<Program>("sky", "", device::shaders::kSkyVertex, device::shaders::kSkyFragment);
    setCameraUniforms(*sky, graphics, viewProjection, {});
    glUniformMatrix4fv(sky->at(Uniform::InverseViewProjection), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(viewProjection)));
    textures.bind(clouds, device::kSecondUnit);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void FrameRenderer::Device::drawEffects(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection) {
    effects.clear();
    const scene::Object& eye = camera.object();
    const EffectView view{eye.position(), eye.right(), eye.up(), eye.forward()};
    for (Effect* effect : graphics.effects()) {
        if (camera.cullingMask & (scene::LayerMask{1} << effect->object().layer())) effect->build(effects, view);
    }
    if (effects.indices().empty()) return;
    std::ranges::stable_sort(effects.runs(), std::ranges::greater{}, &EffectGeometry::Run::distance);
    if (!effect) {
        effect =
            std::make_unique<Program>("effect", "", device::shaders::kEffectVertex, device::shaders::kEffectFragment);
    }
    setCameraUniforms(*effect, graphics, viewProjection, view.position);
    glBindVertexArray(effectStream.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, effectStream.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effects.vertices().size() * sizeof(EffectVertex)),
                 effects.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(effects.indices().size() * sizeof(std::uint32_t)),
                 effects.indices().data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const EffectGeometry::Run& run : effects.runs()) {
        if (run.indexCount == 0) continue;
        textures.bind(run.texture, device::kMainUnit);
        if (run.blend == Blend::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (run.depthOffset) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1, -4);
        }
        drawElements(static_cast<GLsizei>(run.indexCount), run.firstIndex);
        if (run.depthOffset) glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void FrameRenderer::Device::drawCamera(Graphics& graphics, Camera& camera, core::IVec2 area, bool flipY,
                                       DepthSlice slice) {
    ++cameraStamp;
    const float aspect = static_cast<float>(area.x) / static_cast<float>(std::max(area.y, 1));
    core::Mat4 projection = camera.projectionMatrix(aspect);
    if (flipY) projection = glm::scale(core::Mat4{1}, core::Vec3{1, -1, 1}) * projection;
    glFrontFace(flipY ? GL_CCW : GL_CW);
    const core::Mat4 viewProjection = projection * camera.viewMatrix();
    const core::Vec3 eye = camera.object().position();

    switch (camera.clearFlags) {
    case ClearFlags::Sky: glClear(GL_DEPTH_BUFFER_BIT); break;
    case ClearFlags::SolidColor:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case ClearFlags::DepthOnly:
        if (slice.clears) glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case ClearFlags::Nothing: break;
    }
    glDepthRangef(slice.near, slice.far);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    collect(graphics, camera, viewProjection, eye, area);
    drawItems(graphics, opaque, viewProjection, eye);
    if (camera.clearFlags == ClearFlags::Sky) drawSky(graphics, viewProjection);
    drawItems(graphics, transparent, viewProjection, eye);
    drawEffects(graphics, camera, viewProjection);
    glDepthRangef(0, 1);
    glFrontFace(GL_CW);
}

void FrameRenderer::Device::drawOverlay(Graphics& graphics, const Overlay& overlay, DrawTarget target) {
    if (overlay.batches.empty()) return;
    if (!this->overlay) {
        this->overlay = std::make_unique<Program>("overlay", "", device::shaders::kOverlayVertex,
                                                  device::shaders::kOverlayFragment);
    }
    Program& program = *this->overlay;
    const auto prepare = [&] {
        glUseProgram(program.id());
        glUniform2f(program.at(Uniform::ScreenSize), static_cast<float>(target.size.x),
                    static_cast<float>(target.size.y));
        glBindVertexArray(overlayStream.vertexArray);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, target.size.x, target.size.y);
    };
    prepare();
    glBindBuffer(GL_ARRAY_BUFFER, overlayStream.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices.size() * sizeof(OverlayVertex)),
                 overlay.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.indices.size() * sizeof(std::uint32_t)),
                 overlay.indices.data(), GL_STREAM_DRAW);
    std::size_t next = 0;
    for (const Overlay::Batch& batch : overlay.batches) {
        const std::size_t first = next;
        next = std::min(next + batch.indexCount, overlay.indices.size());
        if (Camera* camera = batch.camera) {
            const core::Rect area = batch.viewport;
            const core::Rect clip = batch.clip.intersection(area);
            if (clip.isEmpty() || area.isEmpty()) continue;
            const core::IVec2 origin{glm::floor(area.min)};
            const core::IVec2 size{glm::round(area.size())};
            glViewport(origin.x, origin.y, size.x, size.y);
            const core::IVec2 clipOrigin{glm::floor(clip.min)};
            const core::IVec2 clipSize{glm::ceil(clip.max) - glm::floor(clip.min)};
            glEnable(GL_SCISSOR_TEST);
            glScissor(clipOrigin.x, clipOrigin.y, clipSize.x, clipSize.y);
            glDisable(GL_BLEND);
            const ClearFlags flags = camera->clearFlags;
            // Around its models the UI below shows, so only the depth is cleared.
            camera->clearFlags = flags == ClearFlags::SolidColor ? flags : ClearFlags::DepthOnly;
            const float alpha = core::clamp01(batch.alpha);
            cameraAlpha = alpha;
            drawCamera(graphics, *camera, size, false);
            cameraAlpha = 1;
            camera->clearFlags = flags;
            glDisable(GL_SCISSOR_TEST);
            prepare();
            glBindBuffer(GL_ARRAY_BUFFER, overlayStream.vertices);
            continue;
        }
        if (next == first) continue;
        textures.bind(batch.texture, device::kMainUnit);
        drawElements(static_cast<GLsizei>(next - first), first);
    }
    glDisable(GL_BLEND);
}

FrameRenderer::FrameRenderer() : device_(std::make_unique<Device>()) {}
FrameRenderer::~FrameRenderer() = default;

int FrameRenderer::mostSamples() const { return device_->mostSamples; }

void FrameRenderer::warmUp() {
    Device& device = *device_;
    GLuint framebuffer = 0;
    GLuint color = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glViewport(0, 0, 4, 4);

    // A drawer compiles the last of a program at its first draw, so each one draws a triangle here.
    const auto drawOnce = [&](Program& program) {
        glUseProgram(program.id());
        device.textures.bind(device.checker, device::kMainUnit);
        device.textures.bind(device.clouds, device::kSecondUnit);
        glBindVertexArray(device.emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    for (int variant = 0; variant < kVariantCount; ++variant) {
        if (isUsefulVariant(variant)) drawOnce(device.surface(variant));
    }
    device.sky = std::make_unique<Program>("sky", "", device::shaders::kSkyVertex, device::shaders::kSkyFragment);
    device.effect =
        std::make_unique<Program>("effect", "", device::shaders::kEffectVertex, device::shaders::kEffectFragment);
    device.overlay =
        std::make_unique<Program>("overlay", "", device::shaders::kOverlayVertex, device::shaders::kOverlayFragment);
    for (Program* program : {device.sky.get(), device.effect.get(), device.overlay.get()})
        drawOnce(*program);
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
}

void FrameRenderer::draw(scene::World& world, DrawTarget target) {
    Device& device = *device_;
    Graphics& graphics = world.system<Graphics>();
    device.stats = {};
    device.time = world.time().now();
    device.textures.setDroppedLevels(graphics.droppedMipLevels());
    const int samples = std::min(graphics.antiAliasing(), device.mostSamples);
    device.stats.samples = samples;

    if (device.staticRevision != graphics.staticRevision() || device.staticOwner != &graphics) {
        device.staticBatches = buildStaticBatches(graphics.renderers());
        device.staticRevision = graphics.staticRevision();
        device.staticOwner = &graphics;
    }

    device.cameras = graphics.cameras();
    std::ranges::stable_sort(device.cameras, {}, &Camera::depth);

    // Render textures first, so that this frame's pictures show what they hold now.
    for (Camera* camera : device.cameras) {
        if (!camera->target || camera->onlyInOverlay) continue;
        const Device::TargetBuffers& buffers = device.targetOf(camera->target);
        const core::IVec2 size = camera->target->size();
        glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
        const core::IVec2 origin{core::Vec2{size} * camera->viewport.min};
        const core::IVec2 area{core::Vec2{size} * camera->viewport.size()};
        glViewport(origin.x, origin.y, area.x, area.y);
        device.drawCamera(graphics, *camera, area, true);
        camera->target->markDrawn();
    }

    const core::IVec2 wanted = graphics.resolution();
    const core::IVec2 sceneSize =
        glm::clamp(wanted.x > 0 && wanted.y > 0 ? wanted : target.size, core::IVec2{16, 16}, core::IVec2{8192, 8192});
    // Without anti-aliasing or a resolution of its own, the scene is drawn straight into the target: a copy of every
    // pixel is as dear as a whole pass of shading on a phone's or a software renderer's fill rate.
    const bool direct = samples == 0 && sceneSize == target.size;
    if (!direct) device.ensureSceneBuffers(sceneSize, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, direct ? target.framebuffer : device.sceneFramebuffer);
    glViewport(0, 0, sceneSize.x, sceneSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    device.sceneCameras.clear();
    for (auto camera = device.cameras.begin(); camera != device.cameras.end(); ++camera) {
        if (!(*camera)->target && !(*camera)->onlyInOverlay &&
            !isPaintedOver(*camera, {camera + 1, device.cameras.end()}))
            device.sceneCameras.push_back(*camera);
    }
    const std::vector<DepthSlice> slices = depthSlicesOf(device.sceneCameras);
    for (std::size_t index = 0; index < device.sceneCameras.size(); ++index) {
        Camera& camera = *device.sceneCameras[index];
        const core::IVec2 origin{core::Vec2{sceneSize} * camera.viewport.min};
        const core::IVec2 area{core::Vec2{sceneSize} * camera.viewport.size()};
        glViewport(origin.x, origin.y, area.x, area.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, area.x, area.y);
        device.drawCamera(graphics, camera, area, false, slices[index]);
        glDisable(GL_SCISSOR_TEST);
    }
    if (!direct) {
        GLuint source = device.sceneFramebuffer;
        if (samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, device.sceneFramebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, device.resolveFramebuffer);
            glBlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, sceneSize.x, sceneSize.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            source = device.resolveFramebuffer;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                          sceneSize == target.size ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);

    // The overlay draws without depth; a camera shown in it clears the depth of its own rectangle.
    if (const Overlay* overlay = graphics.overlay()) device.drawOverlay(graphics, *overlay, target);

    for (auto& receive : graphics.takeCaptures())
        receive(capture(target));

    device.releaseUnheldTargets();
    device.textures.collect(device.frame);
    device.meshes.collect(device.frame);
    ++device.frame;
    graphics.stats = device.stats;
}

Image FrameRenderer::capture(DrawTarget target) const {
    Image image{target.size};
    std::vector<Pixel> rows(static_cast<std::size_t>(target.size.x) * target.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < target.size.y; ++y) {
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(target.size.y - 1 - y) * target.size.x, target.size.x,
                    image.pixels().begin() + static_cast<std::ptrdiff_t>(y) * target.size.x);
    }
    for (Pixel& pixel : image.pixels())
        pixel.a = 255;
    return image;
}

Image FrameRenderer::capture(const RenderTexture& texture) const {
    const auto found = device_->renderTargets.find(&texture);
    if (found == device_->renderTargets.end()) return {};
    Image image{texture.size()};
    glBindFramebuffer(GL_FRAMEBUFFER, found->second.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.size().x, texture.size().y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

void FrameRenderer::showColor(core::Color color, DrawTarget target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameRenderer::drawFillTest(DrawTarget target) {
    Device& device = *device_;
    if (!device.fill) {
        device.fill =
            std::make_unique<Program>("fill", "", device::shaders::kFillVertex, device::shaders::kFillFragment);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(device.fill->id());
    device.textures.bind(device.checker, device::kMainUnit);
    device.textures.bind(device.clouds, device::kSecondUnit);
    glBindVertexArray(device.emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace render
