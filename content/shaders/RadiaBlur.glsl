// Streaks the picture away from a point, more so towards the edges.
uniform float _BlurFactor;
uniform vec4 _BlurCenter;

vec4 Shade(vec4 color) {
    const int taps = 4;
    vec2 stride = (_BlurCenter.xy - vUv) * min(_BlurFactor * 0.015, 0.03);
    // A different start for each pixel turns the ghosts of so few taps into streaks.
    vec2 start = vUv - stride * Hash(vec3(gl_FragCoord.xy, 0.0));
    for (int i = 1; i < taps; ++i) color += texture(_MainTex, start + stride * float(i));
    return color / float(taps);
}
