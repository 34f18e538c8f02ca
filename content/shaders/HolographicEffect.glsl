// The hologram over the picture: the scan pass's light, broken up by the tiled pattern.
uniform sampler2D _PreTex;
uniform sampler2D _EffectTex;
// Tiles of the pattern across the screen.
uniform vec4 _EffectScale;

vec4 Shade(vec4 color) {
    vec3 hologram = texture(_PreTex, vUv).rgb;
    float pattern = texture(_EffectTex, vUv * _EffectScale.xy).r;
    return vec4(color.rgb + hologram * mix(0.6, 1.0, pattern), color.a);
}
