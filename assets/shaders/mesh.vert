// Meshes arrive already in the world and in their material's colour, so that many share one draw call.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;  // its direction alone, packed
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float sheen;

uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform float shadowLift;

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
flat out float vSheen;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vNormal = normalize(normal);
    vUv = uv;
    vColor = color;
    vSheen = sheen;
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    vShadow = (worldToShadow * vec4(position + vNormal * shadowLift, 1.0)).xyz;
}
