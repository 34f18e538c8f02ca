// Turns a boss's portrait into a black silhouette, to be revealed before the fight.
uniform float _Range;  // 1 black, 0 in full colour.

vec4 Shade(vec4 color) { return vec4(mix(color.rgb, vec3(0.02), _Range), color.a); }
