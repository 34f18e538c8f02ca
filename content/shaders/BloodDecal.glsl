// A ragged pool that grows from the middle of its quad.
uniform float _DiffusionProgress;
uniform float _DiffusionSoftness;

vec4 Shade(vec4 color) {
    vec2 spot = vUv * 2.0 - 1.0;
    float angle = atan(spot.y, spot.x);
    float edge = _DiffusionProgress * (0.8 + 0.12 * sin(angle * 3.0) + 0.08 * sin(angle * 7.0));
    return vec4(color.rgb, color.a * (1.0 - smoothstep(edge - _DiffusionSoftness, edge, length(spot))));
}
