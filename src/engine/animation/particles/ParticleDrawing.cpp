/*
 * Turns the particles of a system into quads. AddQuads steps nothing from frame to frame: it works
 * out place, size, turn and colour afresh from the launch values and the age, with Flight giving
 * drag and gravity in closed form. Build calls it for systems that are not on a widget, and
 * ParticleGraphic for those it draws.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr int kPictureSize = 64;

/// How opaque a look is at a distance from its centre, where 1 is the edge.
float Opacity(ParticleLook look, float distance) {
    const float depth = Clamp01(1 - distance);
    switch (look) {
        case ParticleLook::Glow: return depth * depth * (2 - depth);
        case ParticleLook::Puff: return SmoothStep(0, 1, depth * 1.8f);
        case ParticleLook::Spark: return Clamp01(depth * 1.6f);
        // The smaller of two ramps: nothing up to 0.55, full at 0.9, where both reach 1, and
        // nothing again at the edge.
        case ParticleLook::Ring: return SmoothStep(0, 1, Min(depth * 10, (distance - 0.55f) / 0.35f));
        case ParticleLook::Square: break;
    }
    return 1;
}

Ref<Texture> Paint(ParticleLook look) {
    Bitmap picture = Bitmap::Blank(kPictureSize, kPictureSize, 1);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // Pixel 0 maps to -1 and pixel 63 to 1, so the border lies at distance 1 or more and
            // comes out clear.
            const Vec2 fromCenter = Vec2(x, y) / (kPictureSize - 1.0f) * 2.0f - 1.0f;
            picture.pixels[picture.Offset(x, y)] = VertexColor::Byte(Opacity(look, Length(fromCenter)));
        }
    }
    return New<Texture>(std::move(picture));
}

/// What drag makes of a flight of some age: the seconds' worth of its first velocity that it has covered, the share
/// of that velocity that is left, and how far a gravity of 1 has pulled it.
struct Flight {
    float travel, slowing, fall;

    static Flight After(float age, float drag) {
        // The formulas below divide by drag, so near 0 plain motion stands in. With drag 1 at age
        // 1, slowing is 0.37, travel 0.63 and fall 0.37.
        if (drag < 0.01f) return {age, 1, age * age / 2};
        const float slowing = std::exp(-drag * age);
        const float travel = (1 - slowing) / drag;
        return {travel, slowing, (age - travel) / drag};
    }
};

}  // namespace

Ref<Texture> ParticleSystem::MainTexture() const {
    if (look == ParticleLook::Square || (material && material->GetTexture())) return {};
    // Never destroyed, since the graphics device goes first.
    static auto* pictures = new OrderedMap<ParticleLook, Ref<Texture>>;
    if (!pictures->Contains(look)) pictures->Set(look, Paint(look));
    return (*pictures)[look];
}

Color ParticleSystem::ColorAt(float lifeFraction) const {
    Color shade = color;
    if (!colors.IsEmpty()) {
        const int last = colors.Count() - 1;
        const float place = lifeFraction * static_cast<float>(last);
        // With three colours, a fraction of 0.75 gives place 1.5, so index 1 and an even mix of
        // the second and third.
        const int index = Min(FloorToInt(place), last);
        shade = shade * Lerp(colors[index], colors[Min(index + 1, last)], place - static_cast<float>(index));
    }
    return shade.WithAlpha(shade.a * alphaOverLife.Evaluate(lifeFraction));
}

void ParticleSystem::Build(const Viewpoint& viewpoint, Triangles& triangles) {
    if (!lives_.empty() && !entity.Is<Widget>()) AddQuads(viewpoint, triangles);
}

void ParticleSystem::AddQuads(const Viewpoint& viewpoint, Triangles& triangles) {
    // Must come before the loop: until a held life is launched, its slot counts draws of the
    // series and is no index into flights_.
    LaunchHeld();
    // LaunchHeld has already put world-space particles in the world; the others take the entity's
    // present placement and so move with it.
    const Mat4 toWorld = worldSpace ? Mat4(1) : entity->LocalToWorld();
    const float entityScale = worldSpace ? 1 : Abs(entity->WorldScale().x);
    const Quat plane = entity->Rotation() * FromTo(kUp, direction);
    const Vec3 right = flat ? plane * kRight : viewpoint.right;
    const Vec3 up = flat ? plane * kForward : viewpoint.up;

    for (const Life& each : lives_) {
        const Particle& particle = flights_[each.slot];
        const float age = each.age;
        const float life = age / each.lifetime;
        const float scale = particle.scale * entityScale;
        const Flight flight = Flight::After(age, drag);
        const Vec3 pull = -kUp * gravity * scale;
        const Vec3 center =
            Vec3(toWorld * Vec4(particle.origin + particle.velocity * flight.travel, 1)) + pull * flight.fall;
        const float half = particle.size * sizeOverLife.Evaluate(life) * scale / 2;

        float turn = (particle.angle + particle.spin * age) * kDegToRad;
        float halfLength = half;
        if (look == ParticleLook::Spark) {
            // The rate at which fall grows is travel, so gravity has added pull * travel to the
            // velocity.
            const Vec3 velocity = Vec3(toWorld * Vec4(particle.velocity * flight.slowing, 0)) + pull * flight.travel;
            const Vec2 seen(Dot(velocity, right), Dot(velocity, up));
            turn = std::atan2(seen.y, seen.x);
            // A seen speed of 4 with a stretch of 0.1 adds 0.2 at each end.
            halfLength += Length(seen) * stretch / 2;
        }
        const float cosine = std::cos(turn);
        const float sine = std::sin(turn);
        triangles.AddQuad(center, (right * cosine + up * sine) * halfLength, (up * cosine - right * sine) * half,
                          ColorAt(life));
    }
}

}  // namespace engine
