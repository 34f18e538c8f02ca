#include "engine/render/gpu/Geometry.h"

#include <GLES3/gl3.h>

#include "engine/render/DrawStatistics.h"

namespace engine::gpu {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    size_t offset;
};

// In the order of the vertex shader's input locations.
constexpr Attribute kAttributes[] = {{3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
                                     {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
                                     {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal)},
                                     {2, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(Vertex, bone)}};

template <class T>
void Fill(GLenum target, Handle& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

}  // namespace

void Geometry::Upload(const Triangles& triangles) {
    const GLenum usage = IsUploaded() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(layout_.Name());
    Fill(GL_ARRAY_BUFFER, vertices_, triangles.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, triangles.indices, usage);
    indexCount_ = triangles.indices.size();
    for (GLuint location = 0; const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(layout_.Name());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    DrawStatistics::Current().drawCalls += 1;
    DrawStatistics::Current().triangles += indexCount / 3;
}

}  // namespace engine::gpu
