#include "apps/pack/Importer.h"
#include "apps/pack/animation/Clips.h"
#include "apps/pack/animation/Controllers.h"

namespace pack {
namespace {

using namespace engine;

void AddClip(Job& job, const std::string& path, const Yaml& definition, const Definitions& definitions) {
    job.AddBytes(path, "AnimationClip", definition.Where(), ToJson(ReadClip(definition, definitions)).Dump());
}

/// Turns a map from seconds into a list of records with a `start`. A plain value is the record's `mainField`.
Yaml ReadCues(const Yaml& cues, const std::string& mainField) {
    Yaml list = Yaml::List(cues.Where());
    for (const auto& [time, written] : ByTime(&cues)) {
        Yaml cue = written->IsMap() ? *written : Yaml::Map(written->Where());
        if (!written->IsMap()) cue.Set(mainField, *written);
        if (!cue.Find(mainField)) written->Fail("name the " + mainField);
        cue.Set("start", Yaml::FromJson(time, written->Where()));
        list.Add(cue);
    }
    return list;
}

/// A track may spell out a clip of its own, which is packed below the timeline's path.
Yaml ReadTrack(Job& job, const std::string& timelinePath, const Yaml& written, const Definitions& definitions) {
    written.AllowKeys({"target", "clips", "animate", "active", "sounds", "signals"});
    const Place place = written.KeyPlace();
    Yaml clips = written.Find("clips") ? written["clips"] : Yaml::Map(place);
    if (const Yaml* own = written.Find("animate")) {
        if (clips.Size() > 0) own->Fail("a track has either clips or animate");
        const std::string path = timelinePath + "/" + written.Key();
        AddClip(job, path, *own, definitions);
        clips.Set("0", Yaml(path, place), place);
    }

    const bool actsOnNode = clips.Size() > 0 || written.Find("active");
    Yaml track = written.Without("animate");
    track.Set("name", Yaml(written.Key(), place));
    if (!written.Find("target")) track.Set("target", Yaml(actsOnNode ? written.Key() : ".", place));
    track.Set("clips", ReadCues(clips, "clip"));
    if (const Yaml* sounds = written.Find("sounds")) track.Set("sounds", ReadCues(*sounds, "sound"));
    track.Set("signals", Yaml::FromJson(ToJson(ReadCalls(written.Find("signals"))), place));
    return track;
}

void AddTimeline(Job& job, const std::string& path, const Yaml& definition, const Definitions& definitions) {
    definition.AllowKeys({"duration", "tracks"});
    Yaml tracks = Yaml::List(definition.Where());
    for (const Yaml& track : definition["tracks"].Members()) {
        for (const auto& [time, signal] : ByTime(track.Find("signals"))) {
            if (time > definition["duration"].Float()) signal->Fail("the signal lies beyond the duration");
        }
        tracks.Add(ReadTrack(job, path, track, definitions));
    }
    Yaml fields = Yaml::Map(definition.Where());
    fields.Set("duration", definition["duration"]);
    fields.Set("tracks", tracks);
    job.AddAsset(path, "Timeline", fields);
}

/// Poses, clips, controllers and timelines, told apart by their keys. See docs/content/animation.md.
class AnimationImporter : public Importer {
public:
    bool TakesWholeFolder() const override { return true; }

    void Import(Job& job) const override {
        Definitions definitions;
        job.ForEachDefinition([&](const std::string& path, const Yaml& written) { definitions.Add(path, written); });
        for (const auto& [path, definition] : definitions.All()) {
            job.Try(definition.Where(), [&] { Add(job, path, definition, definitions); });
        }
    }

private:
    static void Add(Job& job, const std::string& path, const Yaml& definition, const Definitions& definitions) {
        if (const Yaml* pose = definition.Find("pose")) {
            // Only checked: clips carry their poses with them.
            definition.AllowKeys({"pose"});
            definitions.ReadPose(*pose);
        } else if (definition.Find("tracks")) {
            AddTimeline(job, path, definition, definitions);
        } else if (definition.Find("states") || definition.Find("extends")) {
            job.AddAsset(path, "AnimatorController", ReadController(definition, definitions));
        } else {
            AddClip(job, path, definition, definitions);
        }
    }
};

}  // namespace

REGISTER_IMPORTER(AnimationImporter, "animation");

}  // namespace pack
