/*
 * Checks and stores a mesh's geometry, packs it to bytes and back, and uploads it on demand. Both
 * construction from triangles and `ReadBytes` go through `Set`, which derives the bounds and takes
 * a new revision. `Uploaded` compares that revision with the one last sent, so unchanged geometry
 * is not sent again.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

void Grow(std::optional<Bounds>& bounds, Vec3 point) {
    // Starting at the first point keeps the origin from stretching the box.
    if (!bounds) bounds = Bounds{point};
    bounds->Encapsulate(point);
}

// Writes a 32-bit count of items, then their raw memory, so changing `Vertex` changes the packed
// form. The name "arm" takes 7 bytes.
template <class Items>
void WriteArray(std::string& bytes, const Items& items) {
    const auto count = static_cast<uint32_t>(items.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(items.data()), std::span(items).size_bytes());
}

std::string_view Take(std::string_view& bytes, size_t size) {
    if (size > bytes.size()) throw Error("a mesh is cut short");
    // Returns the front and moves `bytes` past it, so that successive reads follow on.
    return std::exchange(bytes, bytes.substr(size)).substr(0, size);
}

template <class Items>
Items ReadArray(std::string_view& bytes) {
    uint32_t count = 0;
    std::ranges::copy(Take(bytes, sizeof count), reinterpret_cast<char*>(&count));
    const std::string_view data = Take(bytes, count * sizeof(typename Items::value_type));
    Items items(count, typename Items::value_type());
    std::ranges::copy(data, reinterpret_cast<char*>(items.data()));
    return items;
}

}  // namespace

REGISTER_CLASS(Mesh);

void Mesh::Set(Triangles triangles, std::vector<Bone> bones) {
    static int lastRevision = 0;
    if (bones.size() > kMaxBones) throw Error(fmt::format("a mesh can have {} bones at most", kMaxBones));
    const auto isVertex = [&](uint32_t index) { return index < triangles.vertices.size(); };
    if (triangles.indices.size() % 3 != 0 || !std::ranges::all_of(triangles.indices, isVertex)) {
        throw Error("a mesh's indices do not form triangles");
    }

    std::optional<Bounds> whole;
    // Slot 0 is for vertices that follow no bone and slot n for bone n - 1: with two bones, a
    // vertex's 3 is out of range.
    std::vector<std::optional<Bounds>> byBone(bones.size() + 1);
    for (const Vertex& vertex : triangles.vertices) {
        if (vertex.bone >= byBone.size()) throw Error("a vertex follows a bone that its mesh lacks");
        Grow(whole, vertex.position);
        Grow(byBone[vertex.bone], vertex.position);
    }
    // Members change only after the checks, so a throw leaves the old contents whole.
    bounds_ = whole.value_or(Bounds());
    boneBounds_ = std::move(byBone);
    wholeAlpha_ = std::ranges::all_of(triangles.vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    triangles_ = std::move(triangles);
    bones_ = std::move(bones);
    revision_ = ++lastRevision;
}

std::string Mesh::Encode(const Triangles& triangles, const std::vector<Bone>& bones) {
    std::vector<Mat4> restPoses;
    for (const Bone& bone : bones) restPoses.push_back(bone.fromModel);
    std::string bytes;
    WriteArray(bytes, triangles.vertices);
    WriteArray(bytes, triangles.indices);
    WriteArray(bytes, restPoses);
    for (const Bone& bone : bones) WriteArray(bytes, bone.name);
    return bytes;
}

bool Mesh::ReadBytes(std::string_view bytes) {
    // Braces evaluate left to right, so vertices are read before indices, in the order that
    // `Encode` writes.
    Triangles triangles{ReadArray<std::vector<Vertex>>(bytes), ReadArray<std::vector<uint32_t>>(bytes)};
    std::vector<Bone> bones;
    for (const Mat4& restPose : ReadArray<std::vector<Mat4>>(bytes))
        bones.push_back({ReadArray<std::string>(bytes), restPose});
    Set(std::move(triangles), std::move(bones));
    return true;
}

gpu::Geometry& Mesh::Uploaded() {
    // Starting at -1, `uploadedRevision_` makes the first call upload even a mesh that was never
    // set, whose revision is 0.
    if (std::exchange(uploadedRevision_, revision_) != revision_) geometry_.Upload(triangles_);
    return geometry_;
}

}  // namespace engine
