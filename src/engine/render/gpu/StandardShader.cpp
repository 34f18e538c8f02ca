/*
 * Holds the GLSL text that `Program` joins into its two stages, each after the preamble's defines
 * and `kVaryings`. The vertex stage places, lights and fogs each vertex; the fragment stage adds
 * the sunlight that passes the shadow test, then texture, custom shading and fog. Uniforms are set
 * by name from C++, and a name that is not found is skipped without an error, so a renaming has to
 * be made on both sides.
 */
#include "engine/render/gpu/StandardShader.h"

// Without a graphics processor the cost is in the pixels, so all lighting but the shadow test is done per vertex.

namespace engine::gpu {

// Some of these go unwritten in some variants, such as `vFog` under `FOG_IN_ALPHA` or `vNormal`
// under `KEPT_COLOR`; the fragment stage must not read them there.
const char* const kVaryings = R"(
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vSunlight;
VARYING vec3 vShadowPoint;
VARYING float vFog;
)";

// A lamp's `w` is one over its range: with range 10, at distance 5, `reach` is 0.5, and a face
// turned away still gets 0.3 of that. A glow of 255 ignores all light. The sign of the pose's
// determinant turns normals back outwards under mirroring. With shadows, a strength of 0.6 leaves
// 0.4 of the sunlight in `vColor` and sends 0.6 through `vSunlight`, which must be taken before
// `vColor` is multiplied by the light.
const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aBoneAndGlow;
layout(location = 5) in vec4 aKeptColor;

uniform mat4 uViewProjection;
uniform mat4 uPoses[POSE_COUNT];
uniform vec4 uTint, uTextureTransform, uFogPlane;
uniform vec3 uEmission, uTowardsSun, uSunColor, uAmbientSky, uAmbientGround;
uniform vec4 uLampPlaces[LAMP_COUNT], uLampColors[LAMP_COUNT];
uniform mat4 uWorldToShadow;
uniform float uShadowOffset, uShadowStrength;

vec3 Lamplight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMP_COUNT; ++i) {
        vec3 toLamp = uLampPlaces[i].xyz - position;
        float distance = max(length(toLamp), 0.001);
        float reach = max(1.0 - distance * uLampPlaces[i].w, 0.0);
        light += uLampColors[i].rgb * reach * (0.3 + 0.7 * max(dot(normal, toLamp) / distance, 0.0));
    }
    return light;
}

void main() {
    mat4 pose = uPoses[POSE_COUNT > 1 ? int(aBoneAndGlow.x) : 0];
    vec4 position = pose * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * position;
    vPosition = position.xyz;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#if KEPT_COLOR
    // Lit by this same shader while nothing that the light depends on has changed since.
    vColor = aKeptColor;
#else
    vColor = aColor * uTint;
#endif
#if FOG_IN_ALPHA
    vColor.a = dot(uFogPlane, position);
#else
    vFog = dot(uFogPlane, position);
#endif

#if !KEPT_COLOR
    // Cofactors keep normals square to their faces under uneven scale.
    mat3 cofactors = mat3(cross(pose[1].xyz, pose[2].xyz), cross(pose[2].xyz, pose[0].xyz), cross(pose[0].xyz, pose[1].xyz));
    vec3 normal = cofactors * aNormal * sign(dot(pose[0].xyz, cofactors[0]));
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    vNormal = normal;

#if LIT
    float glow = aBoneAndGlow.y / 255.0;
    float facing = dot(normal, uTowardsSun);
    // Colours are not linear, so the cosine is lifted to keep slanting light from looking dull.
    vec3 sunlight = uSunColor * pow(max(facing, 0.0), 0.7);
    // Shaded walls would all look alike, so they darken a little with their angle to the sun.
    vec3 light = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) * (1.0 + 0.15 * facing);
#if LAMPS
    light += Lamplight(position.xyz, normal);
#endif
#if SHADOWS
    vSunlight = vColor.rgb * sunlight * uShadowStrength * (1.0 - glow);
    vShadowPoint = (uWorldToShadow * vec4(position.xyz + normal * uShadowOffset, 1.0)).xyz;
    sunlight *= 1.0 - uShadowStrength;
#endif
    vColor.rgb *= mix(light + sunlight, vec3(1.0), glow);
#endif
    vColor.rgb += uEmission;
#endif
}
)";

// `ScenePosition` maps the coordinates and the stored depth from 0..1 to -1..1, so the middle of
// the picture at depth 1 becomes (0, 0, 1), and divides by `w` after the inverse transform.
const char* const kFragmentDeclarations = R"(
out vec4 fragment;
// Flat triangles are mostly screen-aligned rectangles, which the software renderer fills on its fast path only
// if no texel is narrowed to half precision on the way.
#if COPYING || (FLAT && !CUSTOM)
uniform highp sampler2D _MainTex;
#else
uniform sampler2D _MainTex;
#endif
uniform highp sampler2DShadow uShadowMap;
uniform highp sampler2D uSceneDepth;
uniform mat4 uClipToWorld;
uniform vec4 uTint;
uniform vec3 uFogColor, uEye;
uniform vec2 uTexelSize;
uniform float uTime;

vec3 ScenePosition(vec2 uv) {
    vec4 point = uClipToWorld * vec4(vec3(uv, texture(uSceneDepth, uv).r) * 2.0 - 1.0, 1.0);
    return point.xyz / point.w;
}

float Hash(vec3 cell) { return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

// Sunlight is added before the texture so that the texel colours it too, and fog comes last so
// that it also covers what `Shade` returns. Linear fog arrives as the share of fog itself: from 10
// to 30, a depth of 20 gives 0.5. The other modes take an exponent, where 1 leaves about 0.37 of
// the colour.
const char* const kFragmentMain = R"(
void main() {
#if FOG_IN_ALPHA
    // Every vertex's alpha is whole, so the colour's alpha is the tint's and its fourth channel brings the fog: the
    // renderer sets up and interpolates one input fewer for each triangle.
    vec4 color = vec4(vColor.rgb, uTint.a);
    float fog = vColor.a;
#else
    vec4 color = vColor;
    float fog = vFog;
#endif
#if SHADOWS
    color.rgb += vSunlight * texture(uShadowMap, vShadowPoint);
#endif
#if TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#if CUSTOM
    color = Shade(color);
#endif
#if FOG == 1
    color.rgb = mix(color.rgb, uFogColor, clamp(fog, 0.0, 1.0));
#elif FOG == 2
    color.rgb = mix(uFogColor, color.rgb, exp(-fog));
#elif FOG == 3
    color.rgb = mix(uFogColor, color.rgb, exp(-fog * fog));
#endif
    fragment = color;
}
)";

// `Shade` drops the colour it is given, so neither tint nor vertex colour shows. `Preamble`
// recognises this shader by its exact text.
const char* const kCopyingShader = "vec4 Shade(vec4 color) { return texture(_MainTex, vUv); }\n";

}  // namespace engine::gpu
