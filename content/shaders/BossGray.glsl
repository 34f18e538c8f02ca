// Drains a beaten boss's portrait of its colour.
uniform float _Range;  // 0 in colour, 1 grey.

vec4 Shade(vec4 color) { return vec4(mix(color.rgb, vec3(Luminance(color.rgb)) * 0.8, _Range), color.a); }
