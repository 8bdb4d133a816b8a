#pragma once

#include "platform/render/device/Gl.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render::device {

// A vertex array over a vertex and an index buffer that are filled anew for each use, such as the frame's effects or
// the UI's overlay. Its vertices hold a position, texture coordinates and an 8-bit colour. Lives on the thread of its
// context.
class StreamBuffers {
public:
    StreamBuffers() = default;
    ~StreamBuffers();
    StreamBuffers(const StreamBuffers&) = delete;
    StreamBuffers& operator=(const StreamBuffers&) = delete;

    // Makes the buffers for vertices of this type, whose position has `positionSize` coordinates.
    template <class StreamVertex>
    void describe(GLint positionSize) {
        describe(sizeof(StreamVertex), positionSize, offsetof(StreamVertex, position), offsetof(StreamVertex, uv),
                 offsetof(StreamVertex, color));
    }

    // Binds the vertex array, for drawing, and its vertex buffer.
    void bind() const;

    // Replaces what the bound buffers hold.
    template <class StreamVertex>
    void upload(const std::vector<StreamVertex>& vertices, const std::vector<std::uint32_t>& indices) const {
        upload(vertices.data(), vertices.size() * sizeof(StreamVertex), indices);
    }

private:
    void describe(GLsizei stride, GLint positionSize, std::size_t position, std::size_t uv, std::size_t color);
    void upload(const void* vertices, std::size_t bytes, const std::vector<std::uint32_t>& indices) const;

    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

} // namespace render::device
