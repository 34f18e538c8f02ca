#pragma once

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

private:
    Handle layout_{Handle::Kind::VertexArray};
    Handle vertices_{Handle::Kind::Buffer};
    Handle indices_{Handle::Kind::Buffer};
    size_t indexCount_ = 0;
};

}  // namespace engine::gpu
