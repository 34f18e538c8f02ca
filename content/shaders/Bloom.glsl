// Pass 0 keeps what is bright, pass 1 blurs along _offsets, and pass 2 adds the result to the picture.
uniform vec4 _colorThreshold;
uniform vec4 _offsets;
uniform sampler2D _BlurTex;
uniform vec4 _bloomColor;
uniform float _bloomFactor;

vec4 Shade(vec4 color) {
#if PASS == 0
    return vec4(max(color.rgb - _colorThreshold.rgb, 0.0), 1.0);
#elif PASS == 1
    vec2 reach = _offsets.xy * uTexelSize * 1.4;
    return color * 0.3 + (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach)) * 0.35;
#else
    return vec4(color.rgb + texture(_BlurTex, vUv).rgb * _bloomColor.rgb * _bloomFactor, color.a);
#endif
}
