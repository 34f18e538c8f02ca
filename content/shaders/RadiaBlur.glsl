// Streaks the picture away from a point, more so towards the edges.
uniform float _BlurFactor;
uniform vec4 _BlurCenter;

vec4 Shade(vec4 color) {
    const int taps = 4;
    vec2 stride = (_BlurCenter.xy - vUv) * min(_BlurFactor * 0.015, 0.03);
    for (int i = 1; i < taps; ++i) color += texture(_MainTex, vUv + stride * float(i));
    return color / float(taps);
}
