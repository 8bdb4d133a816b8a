/*
 * Copies meshes into device buffers in two steps, of which only the second needs the context:
 * `claim` makes an entry and queues it in `claimed_`, and `upload` later fills the queued entries
 * through `make`. `get` does both at once. `collect` sets the frame number that claims are stamped
 * with and drops entries no longer needed. Nothing here locks, so calls from different threads
 * must not overlap.
 */
#include "platform/render/device/MeshCache.h"

#include <cstddef>

namespace render::device {
namespace {

// A mesh that only the cache holds, last claimed in frame 100, is kept through frame 700 and can
// go in frame 701.
constexpr std::uint64_t kFramesKept = 600;

// A mesh without skin has 0 for that buffer, a name that glDeleteBuffers ignores.
void release(const MeshCache::Buffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    const GLuint names[] = {buffers.vertices, buffers.indices, buffers.skin};
    glDeleteBuffers(3, names);
}

const void* at(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

} // namespace

void makeVertexArray(GLuint& vertexArray, GLuint& vertices, GLuint& indices) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void describeVertices() {
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, lightmapUv)));
    glEnableVertexAttribArray(4);
    // Normalized, so a colour byte of 255 reaches the program as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
}

MeshCache::~MeshCache() {
    for (auto& [mesh, buffers] : entries_)
        release(buffers);
}

const MeshCache::Buffers& MeshCache::get(const MeshPtr& mesh) {
    const Buffers& buffers = claim(mesh);
    upload();
    return buffers;
}

const MeshCache::Buffers& MeshCache::claim(const MeshPtr& mesh) {
    const auto found = entries_.find(mesh.get());
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second;
    }
    // References into an unordered_map survive rehashing, so the pointer queued below holds while
    // more meshes are claimed. The entry's own MeshPtr keeps the mesh alive, so its address, the
    // key, cannot pass to another mesh meanwhile.
    Buffers& buffers = entries_[mesh.get()];
    buffers.mesh = mesh;
    buffers.lastUsed = frame_;
    // Taken now, because draws may be listed before the upload, and `make` may drop the mesh's
    // data.
    buffers.indexCount = static_cast<GLsizei>(mesh->data().indices.size());
    claimed_.push_back(&buffers);
    return buffers;
}

void MeshCache::upload() {
    for (Buffers* buffers : claimed_)
        make(*buffers);
    claimed_.clear();
}

void MeshCache::make(Buffers& buffers) {
    const MeshPtr& mesh = buffers.mesh;
    const MeshData& data = mesh->data();
    glGenVertexArrays(1, &buffers.vertexArray);
    glBindVertexArray(buffers.vertexArray);
    glGenBuffers(1, &buffers.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    describeVertices();

    if (mesh->isSkinned()) {
        glGenBuffers(1, &buffers.skin);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.skin);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->skin().size() * sizeof(SkinWeights)),
                     mesh->skin().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(5);
        // Not normalized: bone 7 arrives as 7.0, still usable as an index.
        glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(SkinWeights), at(offsetof(SkinWeights, bones)));
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(SkinWeights), at(offsetof(SkinWeights, weights)));
    }

    glGenBuffers(1, &buffers.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // The vertex array remembers its index buffer, so it is unbound before anyone binds another
    // one.
    glBindVertexArray(0);
    // By now glBufferData has copied the data to the device.
    if (mesh->isForTheDeviceAlone()) mesh->dropData();
}

void MeshCache::collect(std::uint64_t frame) {
    upload(); // No entry is let go while it waits for its buffers.
    frame_ = frame;
    // A use count of 1 is the cache's own hold. Frame numbers must not run backwards: the
    // subtraction is unsigned, and a smaller `frame` would wrap to a huge age.
    std::erase_if(entries_, [&](auto& item) {
        const Buffers& buffers = item.second;
        // A mesh for the device alone cannot come back once nothing else holds it.
        const bool unused = buffers.mesh.use_count() == 1 &&
                            (buffers.mesh->isForTheDeviceAlone() || frame - buffers.lastUsed > kFramesKept);
        if (unused) release(buffers);
        return unused;
    });
}

} // namespace render::device
