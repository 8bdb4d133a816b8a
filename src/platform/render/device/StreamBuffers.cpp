/*
 * Owns a vertex array with its two buffers and refills them for each use. describe() has to come
 * first, then bind() and upload() before each draw, because upload() writes to whatever is bound.
 */
#include "platform/render/device/StreamBuffers.h"

#include "platform/render/device/MeshCache.h"

namespace render::device {

StreamBuffers::~StreamBuffers() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void StreamBuffers::describe(GLsizei stride, GLint positionSize, std::size_t position, std::size_t uv,
                             std::size_t color) {
    makeVertexArray(vertexArray_, vertices_, indices_);
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the layout
    // holds for later draws without being set again.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(color));
}

void StreamBuffers::bind() const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

void StreamBuffers::upload(const void* vertices, std::size_t bytes, const std::vector<std::uint32_t>& indices) const {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
    // The index buffer binding is part of the vertex array, so this reaches the right buffer only
    // after bind().
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

} // namespace render::device
