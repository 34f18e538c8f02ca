/*
 * Builds one mesh and a tree of bones from a model's nested description. AddModel opens a scope
 * for a model's variables, AddPart works out one part and AddCopies repeats and mirrors its
 * children, which lead back to AddPart. The context is passed by value, so frame, finish, palette
 * and bone reach a part's descendants but not its siblings. The seed, material, bones and
 * triangles are shared by the whole build, so the order of the parts matters. Shapes, glTF files
 * and used models all end in Append, and TreeOf turns the bones into nested entities.
 */
#include "apps/pack/models/ModelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "apps/pack/models/Gltf.h"
#include "apps/pack/source/Repetition.h"

namespace pack {

using namespace engine;

namespace {

constexpr int kDeepestPart = 64;
constexpr uint32_t kSeedStride = 7919;
// CheckedShape refuses a key that is neither here nor a parameter, an entity key or the shape's
// own, so a new part key must be added to this list.
constexpr std::string_view kPartKeys[] = {"at",     "base",   "rot",    "scale",   "mirror",   "step",     "turn",
                                          "jitter", "spin",   "seed",   "bone",    "on",       "parts",    "use",
                                          "gltf",   "color",  "bottom", "top",     "shade",    "vary",     "rough",
                                          "glow",   "smooth", "omit",   "palette", "material", "abstract", "covered"};
constexpr std::string_view kEntityFields[] = {"layer", "tag", "active"};

bool IsParameter(std::string_view key) { return key.starts_with('$'); }

/// Components, children and fields, which pass through to the prefab.
bool IsEntityKey(std::string_view key) {
    return std::isupper(key.front()) || key.front() == '/' || std::ranges::count(kEntityFields, key);
}

// Its own inverse, so applying it to a mirrored frame takes the mirroring out again.
Mat4 Flip(int axis) {
    Mat4 flip(1);
    flip[axis][axis] = -1;
    return flip;
}

// Rotates around the part's own origin first, then moves it.
Mat4 Pose(Vec3 position, Vec3 degrees) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees));
}

/// Entities carry no scale, so that what is attached to a bone keeps its size.
Mat4 Unscaled(const Mat4& frame) {
    // Takes the position from the last column and rebuilds the rotation from the forward and up
    // axes alone.
    return glm::translate(Mat4(1), Vec3(frame[3])) * glm::mat4_cast(LookRotation(frame[2], frame[1]));
}

/// Each box as its lowest and highest corners, `[[x, y, z], [x, y, z]]`.
std::vector<Bounds> ReadBoxes(const Yaml& value) {
    std::vector<Bounds> boxes;
    for (const Yaml& box : value.Items()) {
        if (!box.IsList() || box.Size() != 2)
            box.Fail("a box is its lowest and highest corners, [[x, y, z], [x, y, z]]");
        const Vec3 low = ReadVec3(box.Items()[0]), high = ReadVec3(box.Items()[1]);
        // Equal corners pass, so a box may have no thickness.
        if (glm::any(glm::greaterThan(low, high))) box.Fail("a box's first corner must be its lowest on every axis");
        boxes.push_back(Bounds::FromMinMax(low, high));
    }
    return boxes;
}

/// Leaves out the triangles whose corners all lie within one of the boxes, and the corners that no triangle uses any
/// more. The rest keep their order and look.
void LeaveOutCovered(Triangles& triangles, const std::vector<Bounds>& boxes) {
    const auto isInside = [&](size_t first) {
        // One box must hold all three corners: a triangle that reaches from one box into its
        // neighbour stays.
        return std::ranges::any_of(boxes, [&](const Bounds& box) {
            return std::ranges::all_of(std::span(triangles.indices).subspan(first, 3), [&](uint32_t index) {
                return box.Contains(triangles.vertices[index].position);
            });
        });
    };
    std::vector<uint32_t> kept;
    for (size_t first = 0; first + 3 <= triangles.indices.size(); first += 3) {
        if (!isInside(first))
            kept.insert(kept.end(), triangles.indices.begin() + long(first),
                        triangles.indices.begin() + long(first + 3));
    }
    // Marks vertices that have no new number yet. Numbers are given in order of first use, so the
    // kept indices 5, 2, 7 become 0, 1, 2.
    constexpr uint32_t kUnused = ~0u;
    std::vector<uint32_t> renumbered(triangles.vertices.size(), kUnused);
    std::vector<Vertex> vertices;
    for (uint32_t& index : kept) {
        if (renumbered[index] == kUnused) {
            renumbered[index] = static_cast<uint32_t>(vertices.size());
            vertices.push_back(triangles.vertices[index]);
        }
        index = renumbered[index];
    }
    triangles = {std::move(vertices), std::move(kept)};
}

Yaml ToYaml(Vec3 vector, Place place) { return Yaml::FromJson(Json::Array({vector.x, vector.y, vector.z}), place); }

/// Defines the part's parameters in `scope`, and returns it without its sub-parts and with its expressions worked out.
Yaml ExpandOwnKeys(const Yaml& written, const Yaml& arguments, Scope& scope) {
    // A misspelt argument would otherwise be ignored without a word.
    for (const Yaml& argument : arguments.Items()) {
        if (!written.Find(argument.Key()))
            throw ContentError(argument.KeyPlace(), fmt::format("the model has no parameter {}", argument.Key()));
    }
    Yaml part = Yaml::Map(written.Where());
    // Parameters are defined in the order written, so a default can use the ones before it. A
    // given argument replaces the default and is not expanded again.
    for (const Yaml& member : written.Members()) {
        if (!IsParameter(member.Key())) continue;
        const Yaml* given = arguments.Find(member.Key());
        const Yaml value = given ? *given : scope.Expand(member);
        // The scope knows the parameter without its sign: "$width" is defined as "width".
        scope.Define(member.Key().substr(1), value);
        part.Set(member.Key(), value, member.KeyPlace());
    }
    // A second pass, so that a key can use a parameter written below it.
    for (const Yaml& member : written.Members()) {
        const std::string& key = member.Key();
        // Sub-parts are left unexpanded here because each has to be worked out in its own scope.
        if (IsParameter(key) || IsRepetitionKey(key) || key == "parts") continue;
        const Yaml value = scope.Expand(member);
        // An expression that gives null counts as a key not written. Entity keys keep their null,
        // which passes through to the prefab.
        if (!value.IsNull() || IsEntityKey(key)) part.Set(key, value, member.KeyPlace());
    }
    return part;
}

/// The part's shape, if it has one. Refuses keys that mean nothing for it.
const ShapeKind* CheckedShape(const Yaml& part) {
    // The first key that names a shape decides. A second shape's key is then refused below, unless
    // it is an option of the first.
    const ShapeKind* shape = nullptr;
    for (const Yaml& member : part.Members()) {
        if (!shape) shape = ShapeKind::Named(member.Key());
    }
    for (const Yaml& member : part.Members()) {
        const std::string& key = member.Key();
        if (IsParameter(key) || IsEntityKey(key) || std::ranges::count(kPartKeys, key)) continue;
        if (shape && (key == shape->name || std::ranges::count(shape->options, key))) continue;
        throw ContentError(member.KeyPlace(),
                           fmt::format("unknown key \"{}\" for a {}", key, shape ? shape->name : "group"));
    }
    if (!shape && part.Find("base")) part["base"].Fail("only a shape has a base; place a group with \"at\"");
    return shape;
}

Color ReadColor(const Yaml& value, const Yaml& palette) {
    // Looks up one name only: the palette's entry must itself be a "#" colour.
    const Yaml* named = palette.Find(value.Text());
    const std::string& text = named ? named->Text() : value.Text();
    const std::optional<Color> color = text.starts_with('#') ? Color::TryParse(text) : std::nullopt;
    if (!color) value.Fail(fmt::format("unknown colour \"{}\"", text));
    return *color;
}

Vec3 ReadSide(const Yaml& value) {
    static const std::map<std::string, Vec3> kSides = {{"left", -kRight}, {"right", kRight},   {"bottom", -kUp},
                                                       {"top", kUp},      {"back", -kForward}, {"front", kForward}};
    if (!kSides.contains(value.Text())) value.Fail("expected left, right, bottom, top, back or front");
    return kSides.at(value.Text());
}

// Changes the caller's finish and palette, which already hold what the part inherits, so a key
// that is missing leaves the inherited value.
void ReadFinish(const Yaml& part, Finish& finish, Yaml& palette) {
    if (const Yaml* changes = part.Find("palette")) {
        for (const Yaml& entry : changes->Members()) {
            // Stored as a plain colour at once, so an entry can name one set before it, and
            // ReadColor needs only one lookup.
            palette.Set(entry.Key(), entry.WithText("#" + ReadColor(entry, palette).HexRgba()));
        }
    }
    if (const Yaml* color = part.Find("color")) {
        finish.color = ReadColor(*color, palette);
        // A new colour drops the inherited bottom and top, so it has to be read before the part's
        // own.
        finish.bottom = finish.top = std::nullopt;
    }
    if (const Yaml* bottom = part.Find("bottom")) finish.bottom = ReadColor(*bottom, palette);
    if (const Yaml* top = part.Find("top")) finish.top = ReadColor(*top, palette);
    // Shade multiplies with the inherited one, 0.5 within 0.8 giving 0.4, while the values below
    // replace theirs.
    finish.shade *= part.Float("shade", 1);
    finish.vary = part.Float("vary", finish.vary);
    finish.rough = ReadVec3(part, "rough", finish.rough);
    finish.glow = part.Float("glow", finish.glow);
    finish.smooth = part.Bool("smooth", finish.smooth);
    if (const Yaml* sides = part.Find("omit")) {
        // The list replaces the inherited one, so an empty list brings the faces back.
        finish.omitted.clear();
        for (const Yaml& side : sides->OneOrMany()) finish.omitted.push_back(ReadSide(side));
    }
}

/// The part as written, then each mirror image that it asks for.
std::vector<Mat4> ReadMirrors(const Yaml& written, const Scope& scope) {
    std::vector<Mat4> mirrors{Mat4(1)};
    const Yaml axes = written.Find("mirror") ? scope.Expand(written["mirror"]) : Yaml();
    if (axes.IsNull()) return mirrors;
    for (char axis : axes.Text()) {
        if (axis < 'x' || axis > 'z') axes.Fail("mirror takes the axes x, y and z, such as \"x\" or \"xz\"");
        // Each axis doubles the list, so "xz" gives four: as written, x, z and both. The loop runs
        // over a copy because the list grows meanwhile.
        for (const Mat4& mirror : std::vector(mirrors)) mirrors.push_back(Flip(axis - 'x') * mirror);
    }
    return mirrors;
}

}  // namespace

ModelBuilder::ModelBuilder(Job& job, const ModelLibrary& library, const ModelSource& model)
    : job_(job), library_(library) {
    // The root bone must exist before the first part is added, since parts write their entity keys
    // into a bone. Its parent -1 ends the chain.
    bones_.push_back({"", -1, Mat4(1), Yaml::Map(model.definition.Where())});
    const Yaml* palette = job.Constants().FindOwn("palette");
    AddModel(model, {}, {.palette = palette ? *palette : Yaml::Map()});
}

void ModelBuilder::AddModel(const ModelSource& model, const Yaml& arguments, Context context) {
    // Starts from the constants and not from the caller's scope, so a used model sees the user's
    // values only as arguments.
    Scope scope(&job_.Constants());
    for (const Yaml& variable : model.variables.Items()) scope.Define(variable.Key(), variable);
    if (model.definition.Find("mirror")) model.definition["mirror"].Fail("mirror a part, not the whole model");
    // AddPart raises the depth before it does anything else, so this is the depth that the root
    // part will have.
    context.rootDepth = context.depth + 1;
    AddPart(model.definition, scope, context, Mat4(1), arguments);
}

void ModelBuilder::AddCopies(const Yaml& written, const Scope& outer, const Context& context) {
    ForEachCopy(written, outer, [&](const Scope& copy) {
        // Without "repeat" the index is 0, and "step" and "turn" have no effect.
        const float index = written.Find("repeat") ? copy.Lookup("i", written.Where()).Float() : 0;
        const auto each = [&](std::string_view key) {
            // A step of [2, 0, 0] moves the copy with index 3 by [6, 0, 0].
            return written.Find(key) ? ReadVec3(copy.Expand(written[key])) * index : Vec3(0);
        };
        for (const Mat4& mirror : ReadMirrors(written, copy)) {
            Scope scope(&copy);
            // Tells the images apart by their x axis only: "xz" gives R, L, R, L, and "y" gives R
            // twice.
            if (written.Find("mirror")) scope.Define("side", Yaml(mirror[0][0] < 0 ? "L" : "R", written.Where()));
            // The mirror is applied after step and turn, so mirrored copies step the opposite way.
            AddPart(written, scope, context, mirror * Pose(each("step"), each("turn")));
        }
    });
}

void ModelBuilder::AddPart(const Yaml& written, const Scope& outer, Context context, const Mat4& placement,
                           const Yaml& arguments) {
    // A model that uses itself never stops nesting, so the depth limit is what detects it.
    if (++context.depth > kDeepestPart) written.Fail("a model uses itself");
    Scope scope(&outer);
    const Yaml part = ExpandOwnKeys(written, arguments, scope);
    const ShapeKind* shape = CheckedShape(part);
    // Each part moves the seed on, so an added part changes the irregularities of those after it.
    // A written seed starts afresh, for later parts too: 1 gives 7919 * 7919 + 7919, whatever came
    // before.
    seed_ = (part.Find("seed") ? part["seed"].Int() * kSeedStride * kSeedStride : seed_) + kSeedStride;
    // Needs the new seed for jitter and spin, and must come before AddBone, which stores the
    // resulting frame.
    Position(part, placement, context);
    ReadFinish(part, context.finish, context.palette);
    if (const Yaml* name = part.Find("bone")) AddBone(*name, context);
    // The first part that names a material sets it for the whole mesh; later ones are ignored.
    if (material_.IsNull() && part.Find("material")) material_ = part["material"];
    for (const Yaml& member : part.Members()) {
        // Comes after AddBone, so components written on a part with a bone land on that bone's
        // entity.
        if (IsEntityKey(member.Key())) bones_[context.bone].node.Merge(member.Key(), member, member.KeyPlace());
    }

    if (shape) AddShape(*shape, part, context);
    if (const Yaml* file = part.Find("gltf")) Append(ReadGltf(job_.Read(file->Text())), context.frame, context.bone);
    if (part.Find("use")) AddUsed(part, context);
    if (const Yaml* parts = written.Find("parts")) {
        // A scalar is an expression that yields the list. It is kept in a variable so that its
        // items outlive the loop.
        const Yaml given = parts->IsScalar() ? scope.Expand(*parts) : Yaml();
        for (const Yaml& child : (parts->IsScalar() ? given : *parts).Items()) AddCopies(child, scope, context);
    }
}

void ModelBuilder::Position(const Yaml& part, const Mat4& placement, Context& context) {
    if (const Yaml* name = part.Find("on")) {
        context.bone = FindBone(name->Text());
        if (context.bone < 0) name->Fail(fmt::format("no bone \"{}\" comes before this part", name->Text()));
        // Bone frames are stored unmirrored, so a part inside a mirrored group has to be mirrored
        // again or its shape would face the wrong way round.
        context.frame = bones_[context.bone].frame * (Mirrors(context.frame) ? Flip(0) : Mat4(1));
    }
    // "at" wins over "base" when both are written.
    const Vec3 position =
        ReadVec3(part, "at", ReadVec3(part, "base", Vec3(0))) + ReadVec3(part, "jitter", Vec3(0)) * Scatter(seed_);
    // The inverted seed makes the spin independent of the jitter.
    const Vec3 degrees = ReadVec3(part, "rot", Vec3(0)) + ReadVec3(part, "spin", Vec3(0)) * Scatter(~seed_);
    const Vec3 scale = ReadVec3(part, "scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0) part["scale"].Fail("a scale cannot be 0");
    // The scale comes last, so it sizes the part and its children but not the part's own offset.
    context.frame = glm::scale(context.frame * placement * Pose(position, degrees), scale);
}

void ModelBuilder::AddBone(const Yaml& name, Context& context) {
    if (FindBone(name.Text()) >= 0)
        name.Fail(fmt::format("there is a bone \"{}\" already; put parts \"on\" it", name.Text()));
    // Takes the mirroring out of the stored frame only. The part's own frame stays mirrored, so
    // its shape keeps its look. The bone in the context is still the parent here and is replaced
    // below.
    bones_.push_back({name.Text(), context.bone, Mirrors(context.frame) ? context.frame * Flip(0) : context.frame,
                      Yaml::Map(name.Where())});
    context.bone = static_cast<int>(bones_.size()) - 1;
}

void ModelBuilder::AddShape(const ShapeKind& kind, const Yaml& part, const Context& context) {
    const Solid solid = kind.make(part[kind.name], part);
    // Puts the lowest point at the "base" position: a solid that reaches down to y = -0.5 is
    // lifted by 0.5. It is measured before the finish roughens the corners.
    const float lift = part.Find("base") ? -solid.Extent().Min().y : 0;
    Triangles triangles = context.finish.Apply(solid, seed_);
    // The boxes are in the shape's own coordinates, before lift, position and scale.
    if (const Yaml* covered = part.Find("covered")) LeaveOutCovered(triangles, ReadBoxes(*covered));
    Append(triangles, glm::translate(context.frame, {0, lift, 0}), context.bone);
}

void ModelBuilder::AddUsed(const Yaml& part, const Context& context) {
    const Yaml& path = part["use"];
    const auto used = library_.find(path.Text());
    if (used == library_.end()) path.Fail(fmt::format("unknown model \"{}\"", path.Text()));
    Yaml arguments = Yaml::Map();
    for (const Yaml& member : part.Members()) {
        // The parameters of a model's root are its own, and pass on only to a model that shares them.
        const bool isOwn = context.depth == context.rootDepth;
        // Other parts pass on each parameter they carry, and ExpandOwnKeys then refuses one that
        // the used model lacks.
        if (IsParameter(member.Key()) && (!isOwn || used->second.definition.Find(member.Key()))) {
            arguments.Set(member.Key(), member, member.KeyPlace());
        }
    }
    // Hands on the context, so the used model takes over place, finish and palette, and its depth
    // counts on from here.
    AddModel(used->second, arguments, context);
}

void ModelBuilder::Append(const Triangles& triangles, const Mat4& frame, int boneIndex) {
    Bone& bone = bones_[boneIndex];
    // A bone enters the mesh with its first triangles, so bones that carry no shape do not count
    // towards the limit.
    if (boneIndex > 0 && bone.numberInMesh == 0) {
        if (meshBones_.size() == Mesh::kMaxBones)
            bone.node.Fail(fmt::format("at most {} bones can carry shapes", Mesh::kMaxBones));
        // The inverse takes vertices from the model's space into the bone's, using the same
        // unscaled frame as TreeOf.
        meshBones_.push_back({bone.name, glm::inverse(Unscaled(bone.frame))});
        // Read after the push, so numbers start at 1, and 0 is left for vertices on the root.
        bone.numberInMesh = meshBones_.size();
    }
    const size_t first = triangles_.vertices.size();
    triangles_.Append(triangles, frame);
    // Touches only the vertices just added; earlier ones belong to other bones.
    for (Vertex& vertex : std::span(triangles_.vertices).subspan(first)) vertex.bone = bone.numberInMesh;
}

int ModelBuilder::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

Yaml ModelBuilder::TreeOf(const Bone& bone) const {
    Yaml node = bone.node;
    if (bone.parent >= 0) {
        // The bone's pose as seen from its parent, both without scale, as entities have none.
        const Mat4 local = glm::inverse(Unscaled(bones_[bone.parent].frame)) * Unscaled(bone.frame);
        node.Set("position", ToYaml(local[3], node.Where()), node.Where());
        node.Set("rotation", ToYaml(ToEuler(glm::quat_cast(local)), node.Where()), node.Where());
    }
    for (const Bone& child : bones_) {
        // The subtraction gives the bone's index, so the argument must be an element of bones_ and
        // never a copy.
        if (child.parent == &bone - bones_.data()) node.Set("/" + child.name, TreeOf(child), child.node.Where());
    }
    return node;
}

}  // namespace pack
