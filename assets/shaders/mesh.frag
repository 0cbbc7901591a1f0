in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
flat in float vSheen;

uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform float shadowStrength;
uniform vec3 toSun;
uniform vec3 halfway;
uniform vec3 sunlight;
uniform vec3 skyLight;
uniform vec3 groundLight;

out vec4 fragment;

float sunVisibility() {
#ifdef SHADOWED
    // Each tap is itself a blend of four texels.
    vec3 a = vec3(0.9, 0.35, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float open = texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                 texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b);
    return 1.0 - shadowStrength * (1.0 - 0.25 * open);
#else
    return 1.0;
#endif
}

vec3 shade(vec4 surface) {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float visibility = sunVisibility();
    float sun = max(dot(normal, toSun), 0.0) * visibility;
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sunlight * sun;

    // Shade deepens a colour toward its strongest channel, where plain darkening would turn it grey.
    vec3 deep = surface.rgb * surface.rgb / max(max(surface.r, surface.g), max(surface.b, 0.01));
    vec3 lit = mix(surface.rgb, deep, 0.7 * max(0.8 - sun, 0.0)) * light;

    float glint = max(dot(normal, halfway), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    return lit + vSheen * visibility * surface.a * 0.6 * glint * glint;
}

void main() {
    fragment = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
    fragment *= texture(picture, vUv);
#endif
#ifdef LIT
    fragment.rgb = shade(fragment);
#endif
}
