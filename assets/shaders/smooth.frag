// Smooths the stairs of a slanted edge, and nothing else. Along the edge through a pixel it looks for where the run of
// pixels ends, two pixels either way. Where the run ends in a step towards this pixel's side, the edge is slanted, and
// the pixel takes as much of the colour across as the slanted line would cover. Where it ends because the other side
// turns away, it is the corner of a shape, such as a pupil three pixels wide, and stays sharp; so does a run that steps
// at both ends. A blur that ignored the
// difference drew such a pupil as a little cross. A software driver runs every line for every pixel, whatever the
// branches, so the reads are exact, few, and shared: a filtered one costs several times as much.
uniform sampler2D picture;
uniform vec2 last;  // the target's last pixel, which may lie inside the picture
uniform float keepingDetail;

out vec4 fragment;

vec4 at(ivec2 pixel) { return texelFetch(picture, clamp(pixel, ivec2(0), ivec2(last)), 0); }

float brightness(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)); }

float brightnessAt(ivec2 pixel) { return brightness(at(pixel)); }

// How much of a pixel a line covers that rises from nothing at `middleOfRun` to one half at 0, for the pixel from
// `from` to one further.
float covered(float from, float middleOfRun) {
    float to = from + 1.0;
    if (to <= middleOfRun) return 0.5 - (from + to) / (4.0 * middleOfRun);
    if (from >= middleOfRun) return 0.0;
    return (middleOfRun - from) * (middleOfRun - from) / (4.0 * middleOfRun);
}

// Where the run ends on one side, from the pairs of pixels one and two along it (this row's and the row across, each
// pair less the two rows here): at 1 or 2, else taken as 4, since most runs that go on are not much longer. `.y` is 1
// where the run ends in a step over this row: past the end, this row has the colour across, and the row beyond it
// still has this one's. Where that row has the colour across too, the other side turned a corner.
vec2 endOf(vec2 pairs, vec2 beyond, float enough, float mine, float theirs) {
    bvec2 ended = greaterThanEqual(abs(pairs), vec2(enough));
    float end = ended.x ? 1.0 : ended.y ? 2.0 : 4.0;
    float pair = ended.x ? pairs.x : pairs.y;
    float past = ended.x ? beyond.x : beyond.y;
    bool steps = end < 4.0 && (pair < 0.0) != (mine < theirs) && abs(past - mine) < abs(past - theirs);
    return vec2(end, steps ? 1.0 : 0.0);
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 middle = at(here);
    vec4 north = at(here + ivec2(0, 1)), south = at(here + ivec2(0, -1));
    vec4 east = at(here + ivec2(1, 0)), west = at(here + ivec2(-1, 0));
    float m = brightness(middle), n = brightness(north), s = brightness(south), e = brightness(east),
          w = brightness(west);
    float nw = brightnessAt(here + ivec2(-1, 1)), ne = brightnessAt(here + ivec2(1, 1));
    float sw = brightnessAt(here + ivec2(-1, -1)), se = brightnessAt(here + ivec2(1, -1));
    float brightest = max(max(max(n, s), max(e, w)), m);
    float darkest = min(min(min(n, s), min(e, w)), m);

    float acrossRows = abs(nw + sw - 2.0 * w) + 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e);
    float acrossColumns = abs(sw + se - 2.0 * s) + 2.0 * abs(w + e - 2.0 * m) + abs(nw + ne - 2.0 * n);
    bool lying = acrossRows >= acrossColumns;
    float ahead = lying ? n : e, behind = lying ? s : w;
    bool towardsAhead = abs(ahead - m) >= abs(behind - m);
    float other = towardsAhead ? ahead : behind;
    float beyond = towardsAhead ? behind : ahead;
    vec4 otherColour = lying ? (towardsAhead ? north : south) : (towardsAhead ? east : west);
    ivec2 along = lying ? ivec2(1, 0) : ivec2(0, 1);
    ivec2 across = (towardsAhead ? 1 : -1) * along.yx;

    float average = m + other;  // twice, as the pairs are
    float forward1 = lying ? e + (towardsAhead ? ne : se) : n + (towardsAhead ? ne : nw);
    float backward1 = lying ? w + (towardsAhead ? nw : sw) : s + (towardsAhead ? se : sw);
    float forwardBeyond = lying ? (towardsAhead ? se : ne) : (towardsAhead ? nw : ne);
    float backwardBeyond = lying ? (towardsAhead ? sw : nw) : (towardsAhead ? sw : se);
    vec2 forward = vec2(forward1, brightnessAt(here + 2 * along) + brightnessAt(here + 2 * along + across));
    vec2 backward = vec2(backward1, brightnessAt(here - 2 * along) + brightnessAt(here - 2 * along + across));
    vec2 forwardPast = vec2(forwardBeyond, brightnessAt(here + 2 * along - across));
    vec2 backwardPast = vec2(backwardBeyond, brightnessAt(here - 2 * along - across));
    float enough = 0.5 * abs(other - m);
    vec2 ahead2 = endOf(forward - average, forwardPast, enough, m, other);
    vec2 behind2 = endOf(backward - average, backwardPast, enough, m, other);
    vec2 nearer = ahead2.y > 0.0 ? ahead2 : behind2;
    float share = covered(nearer.x - 1.0, 0.5 * (ahead2.x + behind2.x - 1.0));

    bool even = brightest - darkest < 0.02;
    // One pixel wide across its edge: a mark of its own, which four samples a pixel would keep as well.
    bool mark = (m - other) * (m - beyond) > 0.0 && abs(m - beyond) >= 0.25 * abs(m - other);
    // A run that steps over this row at both ends is a bump, or the side of a shape as small as a pupil: sharp too.
    share = even || mark || ahead2.y == behind2.y ? 0.0 : share;
    fragment = mix(middle, otherColour, share * mix(1.0, middle.a, keepingDetail));
}
