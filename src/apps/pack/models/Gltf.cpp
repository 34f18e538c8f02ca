/*
 * Loads a glTF scene through tinygltf and flattens it into one list of triangles. ReadGltf walks
 * the scene's root nodes; AppendNode multiplies the poses on the way down and appends each
 * triangle primitive that ReadPrimitive makes from the accessors. Indices from the file are looked
 * up with at(), so a wrong one ends in an exception instead of a stray read.
 */
#include "apps/pack/models/Gltf.h"

#include <cstring>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace pack {

using namespace engine;

namespace {

// Roots have depth 0. The limit ends the recursion when a node is its own descendant.
constexpr int kDeepestNode = 64;

// Copies the bytes because a number in the buffer need not be aligned for its type. Normalized
// integers are scaled to at most 1: the byte 255 gives 1.
template <class Stored>
double Load(const unsigned char* bytes, bool normalized) {
    Stored value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? value / static_cast<double>(std::numeric_limits<Stored>::max()) : value;
}

// Signed integers end in the error below.
double LoadComponent(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(bytes, false);
        default: throw Error("the glTF file has numbers of a kind that is not supported");
    }
}

/// Components that the accessor lacks read as 1.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // ByteStride gives -1 for an invalid layout, and more than four components would not fit into
    // a Vec4.
    if (stride <= 0 || components > 4) throw Error("the glTF file has a damaged accessor");

    std::vector<Vec4> values;
    for (size_t item = 0; item < accessor.count; ++item) {
        const size_t start = view.byteOffset + accessor.byteOffset + item * stride;
        // Comparing with what is left after start, once start is known to be inside, avoids a sum
        // that could overflow.
        if (start > buffer.size() || buffer.size() - start < static_cast<size_t>(components * componentSize)) {
            throw Error("the glTF file reads beyond a buffer");
        }
        Vec4& value = values.emplace_back(1);
        for (int i = 0; i < components; ++i) value[i] = LoadComponent(accessor, &buffer[start + i * componentSize]);
    }
    return values;
}

// glTF colours are linear. The power of 1/2.2 turns 0.5 into about 0.73; alpha is not encoded.
Color ToDisplayColor(Vec4 linear) {
    const Vec3 encoded = glm::pow(Vec3(linear), Vec3(1 / 2.2f));
    return {encoded.r, encoded.g, encoded.b, linear.a};
}

Triangles ReadPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    // A missing attribute gives an empty list, which the code below takes as the sign to use a
    // default.
    const auto attribute = [&](const std::string& name) {
        return primitive.attributes.contains(name) ? ReadAccessor(model, primitive.attributes.at(name))
                                                   : std::vector<Vec4>();
    };
    const auto positions = attribute("POSITION"), normals = attribute("NORMAL");
    const auto colors = attribute("COLOR_0"), uvs = attribute("TEXCOORD_0");
    Vec4 baseColor(1);
    if (primitive.material >= 0)
        baseColor = glm::make_vec4(model.materials.at(primitive.material).pbrMetallicRoughness.baseColorFactor.data());
    std::vector<size_t> order;
    if (primitive.indices >= 0) {
        for (Vec4 index : ReadAccessor(model, primitive.indices)) order.push_back(index.x);
    } else {
        // Without indices the vertices are used in the order in which they are stored.
        order.resize(positions.size());
        std::iota(order.begin(), order.end(), 0);
    }

    Triangles triangles;
    // One or two indices left over at the end make no triangle and are dropped.
    for (size_t first = 0; first + 2 < order.size(); first += 3) {
        const auto corner = [&](int i) { return Vec3(positions.at(order[first + i])); };
        // Stands in for missing normals. It belongs to one triangle, so each triangle gets three
        // vertices of its own.
        const Vec3 flatNormal = Cross(corner(1) - corner(0), corner(2) - corner(0));
        for (size_t i : std::span(order).subspan(first, 3)) {
            triangles.indices.push_back(triangles.vertices.size());
            triangles.vertices.push_back({Vec3(positions.at(i)),
                                          uvs.empty() ? Vec2(0) : Vec2(uvs.at(i).x, 1 - uvs[i].y),
                                          ToDisplayColor(colors.empty() ? baseColor : baseColor * colors.at(i)),
                                          normals.empty() ? flatNormal : Vec3(normals.at(i))});
        }
    }
    return triangles;
}

// A full matrix takes precedence. Otherwise a point is scaled first, then rotated, then moved,
// each only if given.
Mat4 PoseOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
    Mat4 pose(1);
    if (node.translation.size() == 3) pose = glm::translate(pose, Vec3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4)
        pose *= glm::mat4_cast(Quat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]));
    if (node.scale.size() == 3) pose = glm::scale(pose, Vec3(glm::make_vec3(node.scale.data())));
    return pose;
}

void AppendNode(const tinygltf::Model& model, int index, const Mat4& parent, int depth, Triangles& triangles) {
    if (depth > kDeepestNode) throw Error("the glTF file's nodes contain themselves");
    const tinygltf::Node& node = model.nodes.at(index);
    const Mat4 pose = parent * PoseOf(node);
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives) {
            // Points, lines, strips and fans are skipped without an error.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) triangles.Append(ReadPrimitive(model, primitive), pose);
        }
    }
    for (int child : node.children) AppendNode(model, child, pose, depth + 1, triangles);
}

}  // namespace

Triangles ReadGltf(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string problem, warning;
    const bool loaded =
        bytes.starts_with("glTF")
            ? loader.LoadBinaryFromMemory(&model, &problem, &warning,
                                          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
            : loader.LoadASCIIFromString(&model, &problem, &warning, bytes.data(), bytes.size(), "");
    if (!loaded || model.scenes.empty()) throw Error("cannot read the glTF file: " + problem);

    // glTF is right-handed, so the x axis is mirrored above the roots and the whole scene follows.
    const Mat4 toLeftHanded = glm::scale(Mat4(1), {-1, 1, 1});
    Triangles triangles;
    // The default scene is -1 when the file names none, and then the first is taken.
    for (int root : model.scenes.at(Max(model.defaultScene, 0)).nodes)
        AppendNode(model, root, toLeftHanded, 0, triangles);
    return triangles;
}

}  // namespace pack
