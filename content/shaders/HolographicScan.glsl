// The hologram's scan pass: a front of light spreading from internalCentPos over the world behind each pixel, over
// the highlighted objects that _MainTex holds.
uniform vec4 internalCentPos;
// The front's radius, the wake's strength and the front's width.
uniform vec4 internalArg;
// The front's fading and the whole effect's.
uniform vec4 internalFade;

const vec3 kLight = vec3(0.3, 0.9, 1.0);
const float kWake = 0.15;

vec4 Shade(vec4 color) {
    float reach = distance(ScenePosition(vUv), internalCentPos.xyz);
    float front = 1.0 - clamp(abs(reach - internalArg.x) / max(internalArg.z, 0.001), 0.0, 1.0);
    float wake = reach < internalArg.x ? internalArg.y * kWake : 0.0;
    vec3 scan = kLight * (front + wake) * internalFade.x;
    return vec4((scan + color.rgb * 0.8) * internalFade.y, 1.0);
}
