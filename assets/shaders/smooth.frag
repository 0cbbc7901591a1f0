// Blends each pixel along the edge that crosses it, found from the brightness of its corners. The corners are read
// exactly, and only the four taps along the edge are filtered: a filtered read costs a software driver several times as
// much.
uniform sampler2D picture;
uniform vec2 texel;  // one over the picture's size
uniform vec2 last;   // the target's last pixel, which may lie inside the picture
uniform float keepingDetail;

out vec4 fragment;

vec4 at(ivec2 pixel) { return texelFetch(picture, clamp(pixel, ivec2(0), ivec2(last)), 0); }

vec4 between(vec2 pixel) { return texture(picture, clamp(pixel, vec2(0.5), last + 0.5) * texel); }

float brightness(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 middle = at(here);
    float nw = brightness(at(here + ivec2(-1, 1))), ne = brightness(at(here + ivec2(1, 1)));
    float sw = brightness(at(here + ivec2(-1, -1))), se = brightness(at(here + ivec2(1, -1)));
    float n = brightness(at(here + ivec2(0, 1))), s = brightness(at(here + ivec2(0, -1)));
    float e = brightness(at(here + ivec2(1, 0))), w = brightness(at(here + ivec2(-1, 0)));
    float m = brightness(middle);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    // A speck that stands out from all eight neighbours is a detail, such as the glint in an eye, and not an edge.
    float around = min(min(n, s), min(e, w)), aroundHigh = max(max(n, s), max(e, w));
    bool speck = m > max(aroundHigh, max(max(nw, ne), max(sw, se))) + 0.02 ||
                 m < min(around, min(min(nw, ne), min(sw, se))) - 0.02;

    // Square to the steepest change of brightness, and the longer the fainter the edge is.
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float faintest = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + faintest), -8.0, 8.0);

    vec2 centre = gl_FragCoord.xy;
    vec4 near = 0.5 * (between(centre - along / 6.0) + between(centre + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (between(centre - along / 2.0) + between(centre + along / 2.0));
    // Reaching too far crosses another edge, and brings back a brightness that none of the corners has.
    float reached = brightness(far);
    vec4 smoothed = reached < darkest || reached > brightest ? near : far;
    fragment = speck ? middle : mix(middle, smoothed, mix(1.0, middle.a, keepingDetail));
}
