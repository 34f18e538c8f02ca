// A piece of a suit that glows amber and back while the player looks at it in the store.
uniform float _SG_Alpha;  // From 0 (its own colour) to 1.

const vec3 kGlow = vec3(1.0, 0.72, 0.25);

vec4 Shade(vec4 color) { return vec4(mix(color.rgb, kGlow, clamp(_SG_Alpha, 0.0, 1.0)), color.a); }
