/*
 * Renders the sound definitions of a file to 16-bit samples and adds each as an AudioClip, with
 * its aliases. `from` looks only among the sounds already handled, which are kept in `earlier`
 * with their own inheritance worked out.
 */
#include "apps/pack/Importer.h"
#include "apps/pack/sounds/Synthesiser.h"

namespace pack {
namespace {

/// Renders the recipes of one file. See docs/content/sounds.md.
class SoundImporter : public Importer {
public:
    void Import(Job& job) const override {
        std::map<std::string, Yaml> earlier;
        job.ForEachDefinition([&](const std::string& path, const Yaml& definition) {
            // Aliases come off first, or a sound built on this one would inherit them. The right
            // side runs before earlier[path] makes an entry, so a new sound that names itself is
            // not found.
            const Yaml& recipe = earlier[path] = WithInheritedKeys(definition.Without("aliases"), earlier);
            const std::vector<int16_t> samples = Synthesise(Recipe::Read(recipe));
            job.AddAsset(path, "AudioClip", definition.Where(), engine::Json::Object({{"sampleRate", kSampleRate}}),
                         {reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes()});
            if (const Yaml* aliases = definition.Find("aliases")) AddAliases(job, path, *aliases);
        });
    }

private:
    static Yaml WithInheritedKeys(const Yaml& definition, const std::map<std::string, Yaml>& earlier) {
        const Yaml* from = definition.Find("from");
        if (!from) return definition;
        const auto found = earlier.find(from->Text());
        if (found == earlier.end()) from->Fail(fmt::format("no sound \"{}\" comes earlier in this file", from->Text()));
        Yaml whole = found->second;
        for (const Yaml& member : definition.Members()) whole.Set(member.Key(), member, member.KeyPlace());
        return whole.Without("from");
    }

    /// A name without a folder lies beside the sound.
    static void AddAliases(Job& job, const std::string& path, const Yaml& names) {
        // Without a slash, rfind gives npos and adding 1 wraps to 0, which leaves the folder
        // empty. For "a/b" it is "a/".
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        for (const Yaml& name : names.OneOrMany()) {
            job.AddAlias({name.Contains('/') ? name.Text() : folder + name.Text(), path, name.Where()});
        }
    }
};

}  // namespace

REGISTER_IMPORTER(SoundImporter, "sounds");

}  // namespace pack
