// A body that flashes white when hit and crumbles away when it dies.
uniform float _Power;         // The flash, from 0 to 1.
uniform float _Dissolve_int;  // The share that has gone.
uniform float _RJ_qiangdu;    // The same for spirits, whose scale ends at 0.7.

const float kCrumbsPerUnit = 14.0;
const float kEmberWidth = 0.15;
const vec3 kEmber = vec3(1.0, 0.6, 0.2);

vec4 Shade(vec4 color) {
    float gone = max(_Dissolve_int, _RJ_qiangdu / 0.7);
    float life = Hash(floor(vPosition * kCrumbsPerUnit)) - gone;
    if (life < 0.0) discard;
    if (life < min(gone, kEmberWidth)) color.rgb = kEmber;
    return vec4(mix(color.rgb, vec3(1.0), clamp(_Power, 0.0, 1.0)), color.a);
}
