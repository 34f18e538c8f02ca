#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/render/gpu/Handle.h"

namespace engine::gpu {

/// Triangles in the graphics device's memory.
class Geometry {
public:
    void Upload(const Triangles& triangles);
    bool IsUploaded() const { return layout_.Exists(); }
    void Draw() { Draw(0, indexCount_); }
    void Draw(size_t firstIndex, size_t indexCount);

    /// The vertex shader's input that comes from the last capture.
    static constexpr unsigned kCapturedLocation = 5;
    /// Whether the last capture was made with these inputs, and none was lost to an upload since.
    bool HasCaptured(std::span<const float> inputs) const;
    /// Runs the current program over every vertex, drawing nothing, and keeps the four numbers that it captures for
    /// each as the input at `kCapturedLocation` of the draws that follow. `inputs` stand for all that they depend on.
    void Capture(std::vector<float> inputs);
    /// Notes the inputs of a draw that had none captured for them, and says whether the last such draw had the same:
    /// what changes at every draw is not worth capturing.
    bool IsSteady(std::span<const float> inputs);

private:
    Handle layout_{Handle::Kind::VertexArray};
    Handle vertices_{Handle::Kind::Buffer};
    Handle indices_{Handle::Kind::Buffer};
    Handle captured_{Handle::Kind::Buffer};
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
    std::vector<float> capturedFor_, uncapturedFor_;
    bool hasCaptured_ = false;
};

}  // namespace engine::gpu
