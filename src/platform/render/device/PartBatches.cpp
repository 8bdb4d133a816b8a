#include "platform/render/device/PartBatches.h"

#include <cmath>
#include <numeric>
#include <tuple>

namespace render::device {
namespace {

// Moving a part's vertices costs the processor what a draw would save only while the part is small; the large
// meshes, such as a soldier's body, are drawn on their own.
constexpr std::size_t kMostVertices = 1024;

// Parts of one model farther than this from the first part of a batch are lit and sorted apart: a batch takes the
// light of its middle.
constexpr float kReach = 2;

bool sameSlot(const TextureSlot& a, const TextureSlot& b) {
    return a.texture == b.texture && a.offset == b.offset && a.scale == b.scale;
}

// Whether two materials draw the same: copies made to dress one object often still look like the original.
bool sameLook(const Material& a, const Material& b) {
    if (&a == &b) return true;
    if (a.shading != b.shading || a.blend != b.blend || a.color != b.color || a.doubleSided != b.doubleSided ||
        a.specular != b.specular || a.glossiness != b.glossiness || !sameSlot(a.main, b.main))
        return false;
    for (std::size_t layer = 0; layer < a.stickers.size(); ++layer) {
        if (!sameSlot(a.stickers[layer], b.stickers[layer])) return false;
    }
    return true;
}

// Orders materials so that those of the same look lie side by side; it need not mean anything else.
auto lookOrder(const Material& m) {
    return std::tuple{m.main.texture.get(), m.color.r, m.color.g, m.color.b, m.color.a, m.specular, m.doubleSided};
}

bool alike(const PartBatches::Part& a, const PartBatches::Part& b) {
    return a.model == b.model && a.variant == b.variant && sameLook(*a.material, *b.material);
}

Bounds joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

} // namespace

PartBatches::~PartBatches() {
    for (const MeshCache::Buffers& buffers : buffers_) {
        glDeleteVertexArrays(1, &buffers.vertexArray);
        const GLuint names[] = {buffers.vertices, buffers.indices};
        glDeleteBuffers(2, names);
    }
}

bool PartBatches::acceptsSkinned(const Mesh& mesh) {
    return mesh.isSkinned() && mesh.skin().size() == mesh.data().vertices.size() && !mesh.data().vertices.empty();
}

bool PartBatches::accepts(const Mesh& mesh, const Material& material) {
    return material.blend == Blend::Opaque && !mesh.isSkinned() && !mesh.data().vertices.empty() &&
           mesh.data().vertices.size() <= kMostVertices;
}

void PartBatches::addSkinned(const Part& part, std::span<const core::Mat4> bones) {
    skinned_.push_back({part, {bones_.size(), bones.size()}});
    bones_.insert(bones_.end(), bones.begin(), bones.end());
}

void PartBatches::pose(const Part& part, std::span<const core::Mat4> bones) {
    const Mesh& mesh = **part.mesh;
    const MeshData& data = mesh.data();
    const std::vector<SkinWeights>& skin = mesh.skin();
    Draw draw{.first = &part, .bounds = part.bounds, .firstIndex = indices_.size()};
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t at = 0; at < data.vertices.size(); ++at) {
        Vertex vertex = data.vertices[at];
        const SkinWeights& weights = skin[at];
        core::Mat4 matrix{0};
        for (std::size_t which = 0; which < weights.bones.size(); ++which) {
            const float weight = weights.weights[which];
            if (weight == 0) continue;
            const std::size_t bone = weights.bones[which];
            matrix += (bone < bones.size() ? bones[bone] : core::Mat4{1}) * weight;
        }
        vertex.position = core::Vec3{matrix * core::Vec4{vertex.position, 1}};
        vertex.normal = glm::mat3{matrix} * vertex.normal;
        vertices_.push_back(vertex);
    }
    for (const std::uint32_t index : data.indices)
        indices_.push_back(base + index);
    draw.indexCount = indices_.size() - draw.firstIndex;
    draws_.push_back(draw);
}

std::span<const PartBatches::Draw> PartBatches::build() {
    draws_.clear();
    vertices_.clear();
    indices_.clear();
    for (const auto& [part, bones] : skinned_)
        pose(part, std::span{bones_}.subspan(bones.first, bones.second));
    order_.resize(parts_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::ranges::sort(order_, {}, [&](std::size_t index) {
        const Part& part = parts_[index];
        return std::tuple{part.model, part.variant, lookOrder(*part.material)};
    });

    for (std::size_t start = 0; start < order_.size();) {
        std::size_t end = start + 1;
        while (end < order_.size() && alike(parts_[order_[start]], parts_[order_[end]]))
            ++end;
        // The alike parts, each with the first part of its batch: the first within reach, or itself.
        clusters_.clear();
        for (std::size_t at = start; at < end; ++at) {
            const Part& part = parts_[order_[at]];
            const auto seed = std::ranges::find_if(clusters_, [&](const auto& cluster) {
                return glm::distance(cluster.first->bounds.centre(), part.bounds.centre()) <= kReach;
            });
            if (seed == clusters_.end()) {
                clusters_.push_back({&part, {&part}});
            } else {
                seed->second.push_back(&part);
            }
        }
        for (const auto& [first, members] : clusters_) {
            if (members.size() == 1) {
                draws_.push_back({.part = first, .bounds = first->bounds});
                continue;
            }
            Draw draw{.first = first, .bounds = first->bounds, .firstIndex = indices_.size()};
            for (const Part* part : members) {
                const MeshData& data = (*part->mesh)->data();
                const glm::mat3 turn{part->matrix};
                const auto base = static_cast<std::uint32_t>(vertices_.size());
                for (Vertex vertex : data.vertices) {
                    vertex.position = core::Vec3{part->matrix * core::Vec4{vertex.position, 1}};
                    vertex.normal = turn * vertex.normal;
                    vertices_.push_back(vertex);
                }
                for (const std::uint32_t index : data.indices)
                    indices_.push_back(base + index);
                draw.bounds = joined(draw.bounds, part->bounds);
            }
            draw.indexCount = indices_.size() - draw.firstIndex;
            draws_.push_back(draw);
        }
        start = end;
    }

    if (!indices_.empty()) ++next_;
    return draws_;
}

void PartBatches::upload() {
    if (indices_.empty()) return;
    if (!buffers_.front().vertexArray) {
        for (MeshCache::Buffers& buffers : buffers_) {
            makeVertexArray(buffers.vertexArray, buffers.vertices, buffers.indices);
            describeVertices();
        }
    }
    // A fresh store each time, so that the device need not wait for the draws of the last camera that used it.
    glBindVertexArray(0);
    const MeshCache::Buffers& buffers = buffers_[next_ % kRing];
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffers.indices);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

} // namespace render::device
