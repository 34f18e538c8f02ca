// Blurs by _Sentive pixels where the mask is white.
uniform float _Sentive;
uniform sampler2D _MaskTexure;

vec4 Shade(vec4 color) {
    vec2 reach = uTexelSize * _Sentive * texture(_MaskTexure, vUv).r;
    vec2 across = vec2(reach.x, -reach.y);
    vec4 corners = texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                   texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across);
    return color * 0.32 + corners * 0.17;
}
