/*
 * Reads all model definitions into one library keyed by path, then builds each model that is not
 * abstract into a mesh asset and an entity tree of the same path. The library has to be complete
 * before the first build, because a model may use one that is defined later.
 */
#include "apps/pack/Importer.h"
#include "apps/pack/models/ModelBuilder.h"
#include "apps/pack/source/Repetition.h"

namespace pack {
namespace {

/// Makes of each model a mesh, and a prefab of the same path with an entity for each bone.
class ModelImporter : public Importer {
public:
    // Models use one another across files.
    bool TakesWholeFolder() const override { return true; }

    void Import(Job& job) const override {
        const ModelLibrary library = ReadLibrary(job);
        for (const auto& [path, model] : library) {
            job.Try(model.definition.Where(), [&] {
                if (!model.definition.Bool("abstract", false)) Emit(job, path, ModelBuilder(job, library, model));
            });
        }
    }

private:
    static ModelLibrary ReadLibrary(Job& job) {
        ModelLibrary library;
        job.ForEachRawDefinition([&](const std::string& pattern, const Yaml& definition) {
            ForEachCopy(definition, job.Constants(), [&](const Scope& copy) {
                const std::string path = copy.ExpandText(pattern, definition.KeyPlace());
                const auto [entry, isNew] =
                    library.emplace(path, ModelSource{definition, definition.Find("repeat") ? copy.Own() : Yaml()});
                // emplace leaves the first entry in place, so the message can say where the path
                // was taken. Copies of a repeated model collide here too when their pattern
                // expands to the same path.
                if (!isNew)
                    definition.Fail(fmt::format("\"{}\" is defined at {} already", path,
                                                entry->second.definition.Where().ToString()));
            });
        });
        return library;
    }

    static void Emit(Job& job, const std::string& path, const ModelBuilder& model) {
        Yaml tree = model.Tree();
        const Place place = tree.Where();
        // A model without triangles still gets its entity tree, but no mesh asset and no reference
        // to one.
        if (!model.Geometry().indices.empty()) {
            Yaml fields = Yaml::Map(place);
            if (!model.MaterialPath().IsNull()) fields.Set("material", model.MaterialPath(), place);
            job.AddAsset(path, "Mesh", fields, engine::Mesh::Encode(model.Geometry(), model.MeshBones()));
            const Yaml ownMesh = Yaml::FromJson(engine::Json::Object({{"mesh", path}}), place);
            tree.Merge("MeshRenderer", ownMesh, place);
            const Yaml* collider = tree.Find("MeshCollider");
            // A collider that is a scalar or names its own mesh stays as written.
            if (collider && !collider->IsScalar() && !collider->Find("mesh"))
                tree.Merge("MeshCollider", ownMesh, place);
        }
        job.AddTree({path, tree});
    }
};

}  // namespace

REGISTER_IMPORTER(ModelImporter, "models");

}  // namespace pack
