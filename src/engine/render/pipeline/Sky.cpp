#include "engine/render/pipeline/Sky.h"

namespace engine {
namespace {

constexpr int kSegments = 16;
constexpr float kSunRadius = 0.035f;
constexpr float kGlowStrength = 0.55f;
constexpr float kGlowSharpness = 10;

struct Band {
    float elevation;
    /// How far the colour has gone from the horizon's to the top's.
    float share;
};
constexpr Band kBands[] = {{-90, 0}, {0, 0}, {5, 0.18f}, {12, 0.45f}, {22, 0.72f}, {35, 0.9f}, {55, 1}, {90, 1}};

Vec2 OnCircle(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

Vec2 AtSegment(int segment) { return OnCircle(360.0f * segment / kSegments); }

void AddSunDisc(const Light& sun, Triangles& sky) {
    const Color color = Lerp(sun.color, Color::kWhite, 0.7f);
    const auto at = [&](Vec2 offset) {
        return Vertex{sun.entity->Rotation() * Vec3(offset * kSunRadius, -1), {}, color};
    };
    for (int segment = 0; segment < kSegments; segment += 2) {
        sky.AddQuad(at({0, 0}), at(AtSegment(segment)), at(AtSegment(segment + 1)), at(AtSegment(segment + 2)));
    }
}

}  // namespace

Triangles BuildSky(const SceneLighting& lighting, const Ref<Light>& sun) {
    const Vec3 towardsSun = sun ? -sun->entity->Forward() : Vec3(0);
    const auto at = [&](const Band& band, int segment) {
        const Vec2 tilt = OnCircle(band.elevation);
        const Vec2 bearing = AtSegment(segment) * tilt.y;
        const Vec3 direction(bearing.x, tilt.x, bearing.y);
        Color color = Lerp(lighting.skyHorizon, lighting.skyTop, band.share);
        if (sun && band.elevation > 0) {
            color =
                Lerp(color, sun->color, kGlowStrength * std::pow(Max(Dot(direction, towardsSun), 0), kGlowSharpness));
        }
        return Vertex{direction, {}, color};
    };

    Triangles sky;
    const auto addTriangle = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        const auto first = static_cast<uint32_t>(sky.vertices.size());
        sky.vertices.insert(sky.vertices.end(), {a, b, c});
        sky.indices.insert(sky.indices.end(), {first, first + 1, first + 2});
    };
    // The bands' last corners, a full turn round, and their corners at the poles, one for each bearing, lie a rounding
    // apart from one another. What lies between them is filled first, so that the ball has no gap for a pixel to fall
    // through and yet every pixel that the bands fill is theirs.
    for (size_t band = 1; band < std::size(kBands); ++band) {
        const Band& low = kBands[band - 1];
        const Band& high = kBands[band];
        sky.AddQuad(at(low, kSegments), at(high, kSegments), at(high, 0), at(low, 0));
    }
    for (const Band& pole : {kBands[0], kBands[std::size(kBands) - 1]}) {
        for (int segment = 1; segment < kSegments; ++segment) {
            addTriangle(at(pole, 0), at(pole, segment), at(pole, segment + 1));
        }
    }
    for (size_t band = 1; band < std::size(kBands); ++band) {
        const Band& low = kBands[band - 1];
        const Band& high = kBands[band];
        for (int segment = 0; segment < kSegments; ++segment) {
            sky.AddQuad(at(low, segment), at(high, segment), at(high, segment + 1), at(low, segment + 1));
        }
    }
    if (sun) AddSunDisc(*sun, sky);
    return sky;
}

}  // namespace engine
