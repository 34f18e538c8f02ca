/*
 * Creates OpenGL objects on first use and puts off their deletion. Resetting or destroying a
 * handle only queues its name, which makes no driver call; the queue is emptied by a separate call
 * that needs a live context.
 */
#include "engine/render/gpu/Handle.h"

#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace engine::gpu {
namespace {

struct Functions {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

const Functions& FunctionsOf(Handle::Kind kind) {
    // Indexed by the kind's number, so the rows must keep the order of the enum.
    static constexpr Functions kByKind[] = {{glGenBuffers, glDeleteBuffers},
                                            {glGenVertexArrays, glDeleteVertexArrays},
                                            {glGenTextures, glDeleteTextures},
                                            {glGenFramebuffers, glDeleteFramebuffers},
                                            {glGenRenderbuffers, glDeleteRenderbuffers},
                                            {glGenSamplers, glDeleteSamplers}};
    return kByKind[static_cast<int>(kind)];
}

auto& Abandoned() {
    // Never destroyed, since static owners give up their handles during exit.
    static auto* abandoned = new std::vector<std::pair<Handle::Kind, GLuint>>;
    return *abandoned;
}

}  // namespace

unsigned Handle::Name() {
    if (!name_) FunctionsOf(kind_).create(1, &name_);
    return name_;
}

void Handle::Reset() {
    // The name is zeroed as it is queued, so a second reset adds nothing and the next request for
    // a name makes a new object.
    if (name_) Abandoned().emplace_back(kind_, std::exchange(name_, 0));
}

void Handle::DeleteAbandoned() {
    for (const auto& [kind, name] : Abandoned()) FunctionsOf(kind).destroy(1, &name);
    Abandoned().clear();
}

}  // namespace engine::gpu
