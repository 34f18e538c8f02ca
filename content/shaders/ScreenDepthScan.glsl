// Lights up whatever lies at the share _ScanValue of the camera's range.
uniform float _ScanValue;
uniform float _ScanLineWidth;
uniform float _ScanLightStrength;
uniform vec4 _ScanLineColor;
uniform float _FarClip;

vec4 Shade(vec4 color) {
    float depth = distance(ScenePosition(vUv), uEye) / _FarClip;
    float line = 1.0 - smoothstep(0.0, _ScanLineWidth, abs(depth - _ScanValue));
    return vec4(mix(color.rgb, color.rgb * _ScanLineColor.rgb * _ScanLightStrength, line), color.a);
}
