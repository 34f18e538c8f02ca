#pragma once

namespace engine::gpu {

/// Owns an OpenGL object, which is made when it is first asked for.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Sampler };

    explicit Handle(Kind kind) : kind_(kind) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Reset(); }

    bool Exists() const { return name_ != 0; }
    unsigned Name();
    void Reset();

    /// Objects are deleted here, once a frame, because an owner may outlive the driver when the process ends.
    static void DeleteAbandoned();

private:
    Kind kind_;
    unsigned name_ = 0;
};

}  // namespace engine::gpu
