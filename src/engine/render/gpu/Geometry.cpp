/*
 * Puts triangles into device buffers, draws ranges of them, and can store one shader result per
 * vertex for later draws. An upload comes first, since it fills the buffers and sets the counts
 * that drawing and capturing use. A capture lasts until the next upload or capture, and is matched
 * by the inputs it was made with. The vertex array carries the attribute setup from upload and
 * capture to each draw.
 */
#include "engine/render/gpu/Geometry.h"

#include <algorithm>
#include <cstring>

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
// The five attributes take locations 0 to 4, which leaves 5 for the captured input.
static_assert(Geometry::kCapturedLocation == std::size(kAttributes));

template <class T>
void Fill(GLenum target, Handle& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

}  // namespace

void Geometry::Upload(const Triangles& triangles) {
    // Asked before the layout's name is, because that call creates it and would make a first
    // upload look like a repeated one.
    const GLenum usage = IsUploaded() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Bound before the buffers are filled, since the vertex array records which index buffer is
    // bound.
    glBindVertexArray(layout_.Name());
    Fill(GL_ARRAY_BUFFER, vertices_, triangles.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, triangles.indices, usage);
    vertexCount_ = triangles.vertices.size();
    indexCount_ = triangles.indices.size();
    glDisableVertexAttribArray(kCapturedLocation);
    hasCaptured_ = false;
    for (GLuint location = 0; const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(layout_.Name());
    // With a buffer bound, the pointer is an offset in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    DrawStatistics::Current().drawCalls += 1;
    DrawStatistics::Current().triangles += indexCount / 3;
}

bool Geometry::HasCaptured(std::span<const float> inputs) const {
    // Compared bit by bit, so 0 and -0 count as different inputs.
    return hasCaptured_ && inputs.size() == capturedFor_.size() &&
           std::memcmp(inputs.data(), capturedFor_.data(), inputs.size_bytes()) == 0;
}

bool Geometry::IsSteady(std::span<const float> inputs) {
    const bool steady = std::ranges::equal(inputs, uncapturedFor_);
    // Noted whatever the outcome, so inputs A, B, B give true only at the third draw.
    uncapturedFor_.assign(inputs.begin(), inputs.end());
    return steady;
}

void Geometry::Capture(std::vector<float> inputs) {
    glBindVertexArray(layout_.Name());
    // The buffer being written is no input of the run.
    glDisableVertexAttribArray(kCapturedLocation);
    glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, captured_.Name());
    glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, static_cast<GLsizeiptr>(vertexCount_ * sizeof(Vec4)), nullptr,
                 GL_STATIC_COPY);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, captured_.Name());
    glEnable(GL_RASTERIZER_DISCARD);
    // Points run each vertex once, in buffer order, so result n belongs to vertex n however many
    // triangles share it.
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(vertexCount_));
    glEndTransformFeedback();
    glDisable(GL_RASTERIZER_DISCARD);
    // Released here because the draws that follow read this buffer as a vertex input.
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    glBindBuffer(GL_ARRAY_BUFFER, captured_.Name());
    glVertexAttribPointer(kCapturedLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
    glEnableVertexAttribArray(kCapturedLocation);
    capturedFor_ = std::move(inputs);
    hasCaptured_ = true;
}

}  // namespace engine::gpu
