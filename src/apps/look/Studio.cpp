/*
 * Loads assets, lays them out and points a camera at the result. The code counts on an order:
 * bundles are mounted before paths are looked up, Arrange places what Add has collected, and
 * Compose measures the meshes as they stand when it is called. A scene takes another way than a
 * prefab: it becomes the active scene and sets a flag that keeps the floor out.
 */
#include "apps/look/Studio.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetArchive.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"

namespace look {

using namespace engine;

namespace {

constexpr int kLongestRow = 6;
/// A single subject is seen from this far round; those in a row are each turned by as much.
constexpr float kSideAngle = 25;
// A factor on width and depth: a subject 2 wide takes up 2.4.
constexpr float kGap = 1.2f;
constexpr float kMargin = 1.08f;
constexpr float kFieldOfView = 20;
constexpr Vec3 kSunAngles{45, 145, 0};
constexpr Color kFloorColor{0.62f, 0.64f, 0.62f};
/// What an effect without meshes is taken to fill.
constexpr Bounds kDefaultBounds{{0, 1, 0}, {3, 3, 3}};

Bounds BoundsOf(const List<Ref<MeshRenderer>>& renderers) {
    if (renderers.IsEmpty()) return kDefaultBounds;
    // Starts from a real box, as an empty one would draw the origin into the bounds.
    Bounds bounds = renderers.First()->WorldBounds();
    for (const Ref<MeshRenderer>& renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

Bounds BoundsOf(Entity& subject) { return BoundsOf(subject.GetAllInChildren<MeshRenderer>()); }

Ref<Entity> NewCanvas() {
    const auto root = Entity::Create<Widget>("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    return root;
}

}  // namespace

void Studio::MountBundles() {
    const std::string folder = Paths::Install("server/Android");
    // The directory iterator would throw on a missing folder.
    if (!std::filesystem::exists(folder)) return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const bool isBundle = file.is_regular_file() && Files::Read(file.path()).starts_with("PK");
        if (isBundle) Assets::Mount(AssetArchive::Open(file.path()));
    }
}

void Studio::Add(const std::string& path) {
    if (Assets::HasScene(path)) {
        Assets::LoadScene(path)->MakeActive();
        hasScene_ = true;
        return;
    }
    const Ref<Entity> prefab = Assets::Find<Entity>(path);
    if (!prefab) throw Error(fmt::format("there is no model, prefab or scene \"{}\"", path));
    // A widget gets a canvas and stays out of subjects_, so Arrange neither turns nor counts it.
    if (prefab.Is<Widget>()) return Instantiate(prefab, NewCanvas())->SetActive(true);
    subjects_.Add(Instantiate(prefab));
    subjects_.Last()->SetActive(true);
}

void Studio::Arrange(std::optional<float> degrees, bool sameSize) {
    // Rounds up: 7 subjects make (7 + 5) / 6 = 2 rows, of (7 + 1) / 2 = 4 places at most. Without
    // subjects there are 0 rows, but then the loop below, which divides by them, does not run.
    const int rows = (subjects_.Count() + kLongestRow - 1) / kLongestRow;
    Vec3 corner(0);
    float rowDepth = 0;
    for (int i = 0; i < subjects_.Count(); ++i) {
        Entity& subject = *subjects_[i];
        subject.Rotate({0, degrees.value_or(subjects_.Count() > 1 ? -kSideAngle : 0), 0});
        // A lone subject is turned but neither scaled nor moved; Frame goes round it instead.
        if (subjects_.Count() == 1) return;
        // Makes the diagonal of the bounds 1. Both this and the turn come before the bounds are
        // measured for placing.
        if (sameSize) subject.SetLocalScale(subject.LocalScale() / Length(BoundsOf(subject).size));
        if (i % ((subjects_.Count() + rows - 1) / rows) == 0) corner = {0, 0, corner.z - std::exchange(rowDepth, 0)};
        // The camera looks along -z, so the next place to its right is towards -x.
        const Bounds bounds = BoundsOf(subject);
        // Puts the box's highest x, lowest y and highest z at the corner, wherever the subject's
        // origin lies in it, so it stands at height 0.
        subject.SetPosition(subject.Position() + corner - Vec3(bounds.Max().x, bounds.Min().y, bounds.Max().z));
        corner.x -= bounds.size.x * kGap;
        // Height counts twice, so that a tall row pushes the one behind it further back: depth 1
        // and height 2 give (1 + 4) * 1.2 = 6.
        rowDepth = Max(rowDepth, (bounds.size.z + 2 * bounds.size.y) * kGap);
    }
}

void Studio::Compose(const Shot& shot, bool withFloor) {
    // Measured before the floor exists, which would otherwise widen the view.
    const Bounds bounds = BoundsOf(MeshRenderer::Running());
    Ref<Camera> camera = Camera::Main();
    const bool isOwnCamera = static_cast<bool>(camera);
    if (!camera) camera = Entity::Create("Camera")->AddComponent<Camera>();
    if (shot.fieldOfView || !isOwnCamera) camera->fieldOfView = shot.fieldOfView.value_or(kFieldOfView);
    if (!isOwnCamera || !shot.preferOwnCamera) Frame(*camera, shot, bounds);

    if (!Light::SunFor(LayerMask::All())) {
        const auto sun = Entity::Create("Sun")->AddComponent<Light>();
        sun->entity->SetEuler(kSunAngles);
        // Needs the camera's final position, so it follows Frame.
        sun->shadowDistance = Distance(camera->entity->Position(), bounds.center) + Length(bounds.size);
    }
    if (withFloor && !hasScene_ && !subjects_.IsEmpty()) AddFloor(bounds);
}

void Studio::Frame(Camera& camera, const Shot& shot, const Bounds& bounds) const {
    const Vec3 target = shot.target.value_or(bounds.center);
    const Quat rotation = FromEuler({shot.pitch, 180 + shot.yaw.value_or(subjects_.Count() > 1 ? 0 : kSideAngle), 0});
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(camera.fieldOfView * kDegToRad / 2) / kMargin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 world = bounds.Min() + bounds.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 local = Inverse(rotation) * (world - bounds.center);
        // A corner at depth distance + z is in view if |x| is at most slope.x * (distance + z),
        // and likewise for y. Solved for distance, the largest result over the eight corners fits
        // them all.
        distance = Max(distance, Max(Abs(local.x) / slope.x, Abs(local.y) / slope.y) - local.z);
    }
    // A given position overrides yaw, pitch and zoom; otherwise a zoom of 2 halves the distance.
    camera.entity->SetPosition(shot.position.value_or(target - rotation * kForward * distance / shot.zoom));
    camera.entity->LookAt(target);
    camera.farClip = Max(camera.farClip, 2 * distance);
}

void Studio::AddFloor(const Bounds& bounds) {
    constexpr float kReach = 20;
    constexpr float kClearance = 0.002f;
    const float size = Length(bounds.size);
    Triangles floor;
    // Lies slightly below the lowest point, since surfaces at the same height would flicker: a
    // diagonal of 10 lowers it by 0.02.
    floor.AddQuad({bounds.center.x, bounds.Min().y - size * kClearance, bounds.center.z}, kRight * size * kReach,
                  kForward * size * kReach, kFloorColor);
    const auto renderer = Entity::Create("Floor")->AddComponent<MeshRenderer>();
    renderer->mesh = New<Mesh>(std::move(floor));
    renderer->castShadows = false;
}

}  // namespace look
