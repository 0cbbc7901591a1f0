in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in vec4 vStyle;

uniform sampler2D picture;
uniform vec4 clipBox;  // centre and half size, in pixels
uniform float clipRadius;

out vec4 fragment;

// Negative inside.
float distanceToBox(vec2 point, vec2 halfSize, float radius) {
    radius = min(radius, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float coverage(float outside, float blur) { return clamp(0.5 - outside / max(blur, 1e-5), 0.0, 1.0); }

float boxCoverage() {
    float outside = distanceToBox(vLocal, vHalfSize, vStyle.x);
    outside = vStyle.y > 0.0 ? max(outside, -outside - vStyle.y) : outside;
    vec2 across = dFdx(vLocal), up = dFdy(vLocal);
    float pixel = sqrt(0.5 * (dot(across, across) + dot(up, up)));
    float covered = coverage(outside, pixel + vStyle.z);
    return vStyle.z > 0.0 ? smoothstep(0.0, 1.0, covered) : covered;
}

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    vec4 sampled = texture(picture, vUv);
    texel = vUv.x < -9000.0 ? texel : sampled;
#ifdef SHAPES
    float slope = length(vec2(dFdx(sampled.a), dFdy(sampled.a)));
    texel = vStyle.w > 0.0 ? vec4(coverage(vStyle.w - sampled.a, slope * 1.15 + vStyle.z)) : texel;
#endif
#endif

    float alpha = vColor.a;
#ifdef SHAPES
    float box = boxCoverage();
    alpha *= vHalfSize.x > 0.0 ? box : 1.0;
#endif
#ifdef ROUND_CLIP
    alpha *= coverage(distanceToBox(gl_FragCoord.xy - clipBox.xy, clipBox.zw, clipRadius), 1.0);
#endif
    fragment = texel * vec4(vColor.rgb * alpha, alpha);
}
