// Drains the colour, as from something that is locked or sold out.
uniform float _Gray;  // From 0 to 1.

vec4 Shade(vec4 color) { return vec4(mix(color.rgb, vec3(Luminance(color.rgb)), _Gray), color.a); }
