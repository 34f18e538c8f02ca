#pragma once

#include <map>
#include <string>

#include "apps/pack/source/Yaml.h"
#include "engine/animation/AnimationClip.h"

namespace pack {

/// The values of some targets at one moment.
using Pose = engine::OrderedMap<engine::ClipTarget, engine::Vec4>;

/// Reads the key of a member: "Head", "Hips.position", "Icon.Image.color" or ".scale".
engine::ClipTarget ParseTarget(const Yaml& member);
engine::Vec4 ParseValue(const engine::ClipTarget& target, const Yaml& value);
/// The same target on the other side of the body: ArmL for ArmR, RightHand for LeftHand.
engine::ClipTarget Mirrored(engine::ClipTarget target);
engine::Vec4 Mirrored(const engine::ClipTarget& target, engine::Vec4 value);

/// Everything that content/animation defines, by name.
class Definitions {
public:
    void Add(const std::string& name, const Yaml& definition);
    const std::map<std::string, Yaml>& All() const { return byName_; }

    /// Calls `use` with the definition that `name` refers to, and refuses one that is built on itself.
    template <class Use>
    auto Follow(const Yaml& name, Use use) const {
        return use(Visit(*this, name).definition);
    }

    /// Reads the name of a pose, "mirror " and a name, a map of targets, or a list of those, each over the last.
    Pose ReadPose(const Yaml& written) const;

private:
    struct Visit {
        Visit(const Definitions& all, const Yaml& name);
        ~Visit() { all.visiting_.pop_back(); }

        const Definitions& all;
        const Yaml& definition;
    };

    const Yaml& Named(const Yaml& name) const;
    Pose NamedPose(const Yaml& name) const;

    std::map<std::string, Yaml> byName_;
    mutable engine::List<const Yaml*> visiting_;
};

}  // namespace pack
