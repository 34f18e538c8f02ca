// A band of light at the distance _Pos, with a fading wake.
uniform float _Pos;

const float kWake = 14.0;
const vec3 kLight = vec3(0.25, 0.75, 1.0);

vec4 Shade(vec4 color) {
    float behind = (_Pos - distance(ScenePosition(vUv), uEye)) / kWake;
    float glow = behind > 0.0 && behind < 1.0 ? pow(1.0 - behind, 3.0) : 0.0;
    return vec4(color.rgb + kLight * glow * 0.7, color.a);
}
