layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 box;    // place from the centre, half size
layout(location = 4) in vec4 style;  // radius, border, softness, threshold

uniform mat4 viewProjection;

out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out vec4 vStyle;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vLocal = box.xy;
    vHalfSize = box.zw;
    vStyle = style;
}
