/*
 * Turns each .glsl source into a Shader asset that holds its text as read, after a plain text
 * search for the required function.
 */
#include <filesystem>

#include "apps/pack/Importer.h"

namespace pack {
namespace {

/// Makes shaders/Name.glsl the asset "Shader/Name".
class ShaderImporter : public Importer {
public:
    bool Accepts(const std::string& file) const override { return file.ends_with(".glsl"); }

    void Import(Job& job) const override {
        const std::string& source = job.Read(job.File());
        const Place place = job.PlaceIn(job.File());
        // Only this exact spelling is found, so other spacing within the signature counts as
        // missing.
        if (source.find("vec4 Shade(vec4") == std::string::npos)
            throw ContentError(place, "a shader must define vec4 Shade(vec4 color)");
        job.AddAsset("Shader/" + std::filesystem::path(job.File()).stem().string(), "Shader", place,
                     engine::Json::Object({{"source", source}}));
    }
};

}  // namespace

REGISTER_IMPORTER(ShaderImporter, "shaders");

}  // namespace pack
