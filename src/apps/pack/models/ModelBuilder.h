#pragma once

#include <map>

#include "apps/pack/Job.h"
#include "apps/pack/models/Finish.h"
#include "apps/pack/models/Shapes.h"
#include "engine/render/Mesh.h"

namespace pack {

/// A model as it is written (docs/content/models.md).
struct ModelSource {
    Yaml definition;
    /// `$item` and the like, for one copy of a repeated model.
    Yaml variables;
};

using ModelLibrary = std::map<std::string, ModelSource>;

/// Works one model out into triangles and a tree of bones.
class ModelBuilder {
public:
    ModelBuilder(Job& job, const ModelLibrary& library, const ModelSource& model);

    const engine::Triangles& Geometry() const { return triangles_; }
    /// The bones that carry geometry.
    const std::vector<engine::Mesh::Bone>& MeshBones() const { return meshBones_; }
    /// The model's root with all its bones, as the definition of a prefab.
    Yaml Tree() const { return TreeOf(bones_.front()); }
    /// Null when the model names none.
    const Yaml& MaterialPath() const { return material_; }

private:
    struct Bone {
        std::string name;
        int parent;
        /// The space of the parts on it, with their scale but never mirrored.
        engine::Mat4 frame;
        /// The components and fields of its entity.
        Yaml node;
        uint16_t numberInMesh = 0;
    };
    /// What a part takes over from the group that holds it.
    struct Context {
        engine::Mat4 frame{1};
        int bone = 0;
        Finish finish;
        Yaml palette;
        int depth = 0;
        /// The depth of the root of the model that the part is written in.
        int rootDepth = 0;
    };

    void AddModel(const ModelSource& model, const Yaml& arguments, Context context);
    void AddCopies(const Yaml& written, const Scope& outer, const Context& context);
    void AddPart(const Yaml& written, const Scope& outer, Context context, const engine::Mat4& placement,
                 const Yaml& arguments = {});
    void Position(const Yaml& part, const engine::Mat4& placement, Context& context);
    void AddBone(const Yaml& name, Context& context);
    void AddShape(const ShapeKind& kind, const Yaml& part, const Context& context);
    void AddUsed(const Yaml& part, const Context& context);
    void Append(const engine::Triangles& triangles, const engine::Mat4& frame, int bone);
    int FindBone(std::string_view name) const;
    Yaml TreeOf(const Bone& bone) const;

    Job& job_;
    const ModelLibrary& library_;
    engine::Triangles triangles_;
    std::vector<Bone> bones_;
    std::vector<engine::Mesh::Bone> meshBones_;
    Yaml material_;
    uint32_t seed_ = 0;
};

}  // namespace pack
