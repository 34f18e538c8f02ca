// A weapon part on the showcase: it flashes white when it has just been upgraded, and pulses amber while it is chosen.
uniform float _Value;    // The pulse, from 0 (its own colour) to 1.
uniform float _SGalpha;  // The flash, from 0 to 0.5.

const vec3 kPulse = vec3(1.0, 0.78, 0.32);
const vec3 kFlash = vec3(1.0, 0.97, 0.86);

vec4 Shade(vec4 color) {
    vec3 lit = mix(color.rgb, kPulse, 0.5 * clamp(_Value, 0.0, 1.0));
    return vec4(mix(lit, kFlash, clamp(_SGalpha * 1.6, 0.0, 1.0)), color.a);
}
