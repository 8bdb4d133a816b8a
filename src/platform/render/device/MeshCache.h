#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/device/Gl.h"

#include <unordered_map>
#include <vector>

namespace render::device {

// Points the bound vertex array's attributes 0 to 4 at the bound array buffer, laid out as Vertex.
void describeVertices();

// Makes a vertex array with a vertex and an index buffer of its own, and leaves all three bound, for the caller to
// describe its vertices.
void makeVertexArray(GLuint& vertexArray, GLuint& vertices, GLuint& indices);

// The device copies of meshes: one vertex array each, with its buffers, made when the mesh is first drawn and let go
// once nothing but the cache holds the mesh.
class MeshCache {
public:
    struct Buffers {
        MeshPtr mesh;
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLuint skin = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastUsed = 0;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The mesh's buffers, made on the device first if they are not there yet.
    const Buffers& get(const MeshPtr& mesh);

    // The mesh's entry, without touching the device, so that it may be asked for on another thread than the
    // context's; a new one has no buffers until the next `upload`. The entry stays where it is until `collect`.
    const Buffers& claim(const MeshPtr& mesh);
    // Makes on the device the buffers of the entries claimed since the last upload.
    void upload();

    void collect(std::uint64_t frame);

private:
    void make(Buffers& buffers);

    std::unordered_map<const Mesh*, Buffers> entries_;
    std::vector<Buffers*> claimed_; // New entries that have no buffers yet.
    std::uint64_t frame_ = 0;
};

} // namespace render::device
