/*
 * Turns written YAML into poses, which map targets to vectors. ReadPose and NamedPose call each
 * other until names, lists and `use` are resolved, and SetTarget parses each written member on the
 * way. Named lookups go through Follow, whose Visit keeps the definitions now being read on a
 * stack shared by the const methods, so a cycle ends in an error. Wherever two layers set the same
 * target, the later one wins.
 */
#include "apps/pack/animation/Poses.h"

namespace pack {

using namespace engine;

namespace {

// The space belongs to the prefix, so a pose named "mirrored" is still looked up as a plain name.
constexpr std::string_view kMirror = "mirror ";

// Swaps the first "Left" or "Right" found, and looks at a final L or R only when neither word
// occurs. LeftHandR becomes RightHandR, ArmL becomes ArmR, and Head stays as it is.
std::string OtherSide(std::string name) {
    using Swap = std::pair<std::string_view, std::string_view>;
    for (const auto& [side, other] : {Swap{"Left", "Right"}, Swap{"Right", "Left"}}) {
        if (const size_t at = name.find(side); at != std::string::npos) return name.replace(at, side.size(), other);
    }
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

/// "Arm*" sets ArmL as written, and ArmR to its mirror image.
void SetTarget(Pose& pose, const Yaml& member) {
    ClipTarget target = ParseTarget(member);
    const Vec4 value = ParseValue(target, member);
    if (target.node.ends_with('*')) {
        target.node.back() = 'L';
        // The mirrored side is derived from the L target, so it has to be set while `target` still
        // holds the name ending in L.
        pose.Set(Mirrored(target), Mirrored(target, value));
    }
    pose.Set(target, value);
}

}  // namespace

ClipTarget ParseTarget(const Yaml& member) {
    const std::string_view name = member.Key();
    const size_t dot = name.find('.');
    // A leading dot means the root: ".scale" has no node name before it. Without a dot, the whole
    // key is the node and the channel stays at its default.
    ClipTarget target{std::string(dot == 0 ? ClipTarget::kRoot : name.substr(0, dot))};
    if (dot == std::string_view::npos) return target;

    const std::string_view property = name.substr(dot + 1);
    // A second dot marks a class and its field: "Icon.Image.color" gives node Icon and field
    // "Image.color".
    if (property.find('.') != std::string_view::npos) return {target.node, ClipChannel::Field, std::string(property)};
    const std::optional<ClipChannel> channel = TryParseEnum<ClipChannel>(property);
    if (!channel || channel == ClipChannel::Field) {
        member.Fail(fmt::format("\"{}\" is not rotation, position, scale, active or Class.field", property));
    }
    target.channel = *channel;
    return target;
}

Vec4 ParseValue(const ClipTarget& target, const Yaml& value) {
    if (target.channel == ClipChannel::Active) return Vec4(value.Bool() ? 1.0f : 0.0f);
    if (value.IsScalar()) {
        // One number turns about x, or moves along y. For the remaining channels it fills all four
        // components, unless the text reads as a colour.
        if (target.channel == ClipChannel::Rotation) return {value.Float(), 0, 0, 0};
        if (target.channel == ClipChannel::Position) return {0, value.Float(), 0, 0};
        const std::optional<Color> color = Color::TryParse(value.Text());
        return color ? color->ToVec4() : Vec4(value.Float());
    }
    if (value.Size() < 2 || value.Size() > 4) value.Fail("expected a number, or a list of two to four");
    // Axes that the list leaves out keep these values, so a field written as [1, 0, 0] becomes (1,
    // 0, 0, 1).
    Vec4 numbers = target.IsPose() ? target.Neutral() : Vec4(0, 0, 0, 1);
    for (int axis = 0; const Yaml& number : value.Items()) numbers[axis++] = number.Float();
    return numbers;
}

ClipTarget Mirrored(ClipTarget target) {
    target.node = OtherSide(target.node);
    return target;
}

Vec4 Mirrored(const ClipTarget& target, Vec4 value) {
    // Mirrors across the plane x = 0: a rotation keeps x and flips y and z, while a position flips
    // only x. Doing it twice gives back the original value.
    if (target.channel == ClipChannel::Rotation) return value * Vec4(1, -1, -1, 1);
    return target.channel == ClipChannel::Position ? value * Vec4(-1, 1, 1, 1) : value;
}

Definitions::Visit::Visit(const Definitions& all, const Yaml& name) : all(all), definition(all.Named(name)) {
    // Checked before the definition is pushed: when a constructor fails, its destructor does not
    // run, so an entry pushed earlier would stay on the stack.
    if (all.visiting_.Contains(&definition)) name.Fail(fmt::format("\"{}\" is built on itself", name.Text()));
    all.visiting_.Add(&definition);
}

void Definitions::Add(const std::string& name, const Yaml& definition) {
    if (!byName_.emplace(name, definition).second) definition.Fail(fmt::format("\"{}\" is defined twice", name));
}

const Yaml& Definitions::Named(const Yaml& name) const {
    const auto found = byName_.find(name.Text());
    if (found == byName_.end()) name.Fail(fmt::format("unknown pose, clip or controller \"{}\"", name.Text()));
    return found->second;
}

Pose Definitions::NamedPose(const Yaml& name) const {
    if (!name.Text().starts_with(kMirror)) {
        return Follow(name, [this](const Yaml& definition) { return ReadPose(definition["pose"]); });
    }
    Pose mirrored;
    // The rest of the name is resolved by the same method, so "mirror mirror Wave" ends up as Wave
    // again.
    for (const auto& [target, value] : NamedPose(name.WithText(name.Text().substr(kMirror.size())))) {
        mirrored.Set(Mirrored(target), Mirrored(target, value));
    }
    return mirrored;
}

Pose Definitions::ReadPose(const Yaml& written) const {
    if (written.IsScalar()) return NamedPose(written);
    Pose pose;
    const auto layOver = [&](const Yaml& part) {
        for (const auto& [target, value] : ReadPose(part)) pose.Set(target, value);
    };
    // Read first wherever it stands in the map, so that the map's own members override the pose it
    // uses.
    if (const Yaml* used = written.Find("use")) layOver(*used);
    for (const Yaml& item : written.Items()) {
        if (written.IsList()) {
            layOver(item);
        } else if (item.Key() != "use" && item.Key() != "ease") {
            SetTarget(pose, item);
        }
    }
    return pose;
}

}  // namespace pack
