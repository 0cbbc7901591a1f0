/*
 * Lays copies of prefabs along a Bezier curve, then conveys them along it, waves them, or both.
 * Build chooses the prefabs and gaps, places a part at each curve point and deals out the
 * show-or-hide pattern. When conveying, one part is set aside as a spare and the rest share
 * catmullPos, their progress from one point to the next. Once that leaves 0 to 1, ShiftSlots moves
 * the parts on by one slot and the leader re-enters at the other end. DoUpdate advances by the
 * fixed step, so it must run once per physics step.
 */
#include "course/treadmill/Treadmill.h"

#include <sstream>

#include "course/level/Level.h"
#include "course/treadmill/TreadmillPart.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "geometry/path/BezierCurve.h"
#include "race/racer/Player.h"

namespace {

// Ends the layout even when a negative spawnDist makes the lengths zero or less, so that the curve
// would never fill.
constexpr int MostLayoutRounds = 500;
constexpr int MostParts = 252;

/// The same for both racers' copies, wherever they stand.
RandomSource RandomFor(const BezierCurve& curve) {
    if (curve.bezierNodes.empty()) return RandomSource();
    // Only the offset between the end nodes counts: 3 across and 4 up gives the seed 25 anywhere
    // on the map.
    const Vec3 span = curve.bezierNodes.back()->Owner().Position() - curve.bezierNodes.front()->Owner().Position();
    return RandomSource(static_cast<std::uint64_t>(Math::RoundToInt(Math::SqrLength(span))));
}

}  // namespace

void Treadmill::OnStart() {
    if (onPlayerLevelOnly && !IsOnPlayersLevel()) return;
    Build();
    // Progress starts at the end it moves away from: 0 when it grows, 1 when it shrinks.
    catmullPos = AnimationSpeed > 0 ? 0 : 1;
    isStarted = doAnimation || doWaveAnimation;
}

bool Treadmill::IsOnPlayersLevel() const {
    const Ref<Level> level = Owner().GetInParent<Level>();
    return level && level->Owner().GetInChildren<Quorvane::Tarnhollow::Player>();
}

void Treadmill::Clear() {
    // The spare is not in the list, so it is added to be destroyed with the others. Without a
    // spare this adds an empty reference, which the loop skips.
    treadmillPartsList.push_back(std::exchange(treadmillPartTMP1, nullptr));
    for (const Ref<TreadmillPart>& part : std::exchange(treadmillPartsList, {})) {
        if (part) Destroy(part->Owner());
    }
}

void Treadmill::Build() {
    Clear();
    ReadPattern();
    UpdateMeshPrefab();
    if (prefabIndex.empty()) return;

    std::vector<float> spacings = spawnLengths;  // the curve uses them up
    const std::vector<Vec3> points = bezierCurve->CurveExtract(spacings, false);
    // With fewer than two points there is no stretch to travel, and DealPattern could not spare a
    // part.
    if (points.size() < 2) return;

    float along = 0;
    for (int i = 0; i < std::min(static_cast<int>(points.size()), MostParts); ++i) {
        AddPart(points, i, along);
        along += spawnLengths[i];
    }
    DealPattern(points);
}

void Treadmill::UpdateMeshPrefab() {
    prefabIndex.clear();
    // Each entry is the distance from the part before, so the first is 0. The list grows in step
    // with prefabIndex, and one index serves both.
    spawnLengths = {0};
    splineLength = waveTimer = 0;
    if (!bezierCurve) return;
    splineLength = bezierCurve->GetCurveLength();

    // Empty entries must go before any index is drawn, as LengthOf dereferences each prefab.
    std::erase_if(meshPrefab, [](const Ref<Object>& prefab) { return !prefab; });
    if (meshPrefab.empty()) return;
    std::vector<float> lengths;
    for (const Ref<Object>& prefab : meshPrefab) lengths.push_back(LengthOf(*prefab));

    // Seeded afresh on each build, so an unchanged curve gets the same random row again.
    RandomSource random = RandomFor(*bezierCurve);
    yoyoDirect = true;
    prefabIndex.push_back(NextIndex(-1, random));
    // With lengths of 2 on a curve of 10 this starts at 1 and grows to 9; the next would reach 11,
    // so five parts are laid.
    float currentLength = spawnDist < 0 ? -spawnDist : lengths[prefabIndex.back()] / 2;
    for (int round = 0; round < MostLayoutRounds; ++round) {
        const int last = prefabIndex.back(), next = NextIndex(last, random);
        if (currentLength + lengths[next] >= splineLength) {
            // The last part laid becomes the closing prefab: with three prefabs, 0 1 1 1 turns
            // into 0 1 1 2.
            if (prefabMode == PREFAB_MODE::STARTEND) prefabIndex.back() = static_cast<int>(meshPrefab.size()) - 1;
            break;
        }
        currentLength += lengths[next];
        // Parts are spaced centre to centre, half of each: lengths 2 and 4 lie 3 apart.
        spawnLengths.push_back((lengths[last] + lengths[next]) / 2);
        prefabIndex.push_back(next);
    }

    if (!doStretch) return;
    const std::size_t gaps = spawnLengths.size() - 1;
    // Shares the leftover among the gaps: 1 unit over 4 gaps adds 0.25 to each. A lone part has no
    // gap, so the division is never reached.
    for (std::size_t i = 1; i <= gaps; ++i)
        spawnLengths[i] += (splineLength - currentLength) / static_cast<float>(gaps);
}

float Treadmill::LengthOf(const Object& prefab) const {
    const Object& measured = UseThisRendererBounds ? *UseThisRendererBounds : prefab;
    const Ref<Renderer> renderer = measured.GetInChildren<Renderer>(Search::All);
    const float size = renderer ? renderer->WorldBounds().Size().x : 1;
    // spawnDist is a margin in local units: size 2, scale 1 and margin 0.5 under a world scale of
    // 2 give 5.
    return (spawnDist + size * scale.x) * Owner().WorldScale().x;
}

int Treadmill::NextIndex(int previous, RandomSource& random) {
    const int last = static_cast<int>(meshPrefab.size()) - 1;
    switch (prefabMode) {
        case PREFAB_MODE::ORDER: return previous < last ? previous + 1 : 0;
        case PREFAB_MODE::RANDOM: return random.Range(0, last + 1);
        case PREFAB_MODE::STARTEND: return previous < 0 ? 0 : std::min(1, last);
        case PREFAB_MODE::YOYO: break;
    }
    // The direction turns at either end before the step is taken: three prefabs run 0 1 2 1 0 1.
    // With a single prefab the clamp holds the index at 0.
    if (previous == (yoyoDirect ? last : 0)) yoyoDirect = !yoyoDirect;
    return std::clamp(previous + (yoyoDirect ? 1 : -1), 0, last);
}

void Treadmill::AddPart(const std::vector<Vec3>& points, int index, float along) {
    const Ref<Object> prefab = meshPrefab[prefabIndex[index]];
    const Ref<Object> object = Instantiate(prefab, Owner());
    Dress(*object);
    object->SetPosition(points[index]);
    object->SetLocalScale(scale * prefab->LocalScale());

    const int last = static_cast<int>(points.size()) - 1;
    const auto nearest = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const auto ifThere = [&](int i) { return i >= 0 && i <= last ? std::optional(points[i]) : std::nullopt; };
    // A forward part travels from its own point to the next, a backward one from the point before
    // to its own. At the row's end the clamped points coincide, and that part becomes the spare.
    const int from = RunsBackwards() ? index - 1 : index;

    Ref<TreadmillPart> part = object->GetInChildren<TreadmillPart>(Search::All);
    if (!part) part = object->Add<TreadmillPart>();
    part->Init(this, velocityRatio, velocityDuration, ifThere(from - 1), nearest(from), nearest(from + 1),
               RunsBackwards() ? nearest(from + 2) : ifThere(from + 2), object->LocalScale(), prefab->LocalRotation());
    treadmillPartsList.push_back(part);

    const Vec3 tangent = Math::Normalize(part->GetTangent(doRotate && !RunsBackwards() ? 0 : 1));
    object->SetRotation(doRotate ? RotationAlong(tangent, *part)
                                 : Math::Euler(rotation) * prefab->LocalRotation() * Owner().Rotation());
    if (doWaveAnimation) object->SetPosition(points[index] + WaveOffset(tangent, along) * WaveRamp(along));
}

void Treadmill::Dress(const Object& part) const {
    for (const Ref<Renderer>& renderer : part.GetAllInChildren<Renderer>(Search::All)) {
        renderer->castShadows = castShadows;
        renderer->receiveShadows = receiveShadows;
    }
    for (const Ref<Collider>& collider : part.GetAllInChildren<Collider>(Search::All)) {
        // Triggers keep the layer and material of their prefab.
        if (collider->IsTrigger()) continue;
        if (layerForColliders > 0) collider->Owner().SetLayer(ToLayer(layerForColliders));
        if (physicMaterialForColliders) collider->material = physicMaterialForColliders;
    }
}

void Treadmill::ReadPattern() {
    const char separator = hideObjectList.find(',') == std::string::npos ? '.' : ',';
    hideObjectArray.clear();
    hideObjectIndex = 0;
    // The added separator guarantees at least one entry, which the modulo in ShowByPattern needs.
    // Only a bare 1 shows a part: in "1, 1" the space makes the second entry hide.
    std::istringstream entries(hideObjectList + separator);
    for (std::string entry; std::getline(entries, entry, separator);) hideObjectArray.push_back(entry == "1");
}

void Treadmill::DealPattern(const std::vector<Vec3>& points) {
    Parts& row = treadmillPartsList;
    if (doAnimation) {
        // Takes the part whose start and end points coincide, as it has nowhere to travel.
        const auto spare = RunsBackwards() ? row.begin() : row.end() - 1;
        treadmillPartTMP1 = *spare;
        row.erase(spare);
        Object& object = treadmillPartTMP1->Owner();
        object.SetActive(showUnusedPartAtStart || showUnusedPartAtEnd);
        // Start means the end where parts enter: the first point when running forward, the last
        // when running backwards.
        object.SetPosition(showUnusedPartAtStart == RunsBackwards() ? points.back() : points.front());
    }
    // A conveyor deals from its exit, so that the slats to come carry the pattern on.
    const bool fromLast = doAnimation && !RunsBackwards();
    for (std::size_t i = 0; i < row.size(); ++i) ShowByPattern(*row[fromLast ? row.size() - 1 - i : i]);
}

void Treadmill::ShowByPattern(const TreadmillPart& part) {
    part.Owner().SetActive(hideObjectArray[hideObjectIndex]);
    // The index lives on between calls, so a part that re-enters later takes up the pattern where
    // the last one left it.
    hideObjectIndex = (hideObjectIndex + 1) % hideObjectArray.size();
}

void Treadmill::DoUpdate() {
    if (!isStarted || !(doAnimation || doWaveAnimation) || treadmillPartsList.empty()) return;
    if (doAnimation) Convey();

    float spawnLength = 0;
    for (std::size_t i = 0; i < treadmillPartsList.size(); ++i) {
        const float along = spawnLength + spawnLengths[i] * (doAnimation ? catmullPos : 1);
        // Added before the hidden parts are skipped, so that they still take up room in the wave.
        spawnLength += spawnLengths[i];
        TreadmillPart& part = *treadmillPartsList[i];
        if (!part.Owner().IsActiveSelf()) continue;

        const Vec3 tangent = Math::Normalize(part.GetTangent(catmullPos));
        Vec3 position = part.GetCurvePosition(catmullPos);
        // The sine softens the ramp: halfway along it the wave has about 0.71 of its height.
        if (doWaveAnimation) position += WaveOffset(tangent, along) * std::sin(WaveRamp(along) * Math::Pi / 2);
        if (doRotate) part.TurnTo(RotationAlong(tangent, part));
        part.MoveTo(position);
    }
    // Counted in steps: by the frame's clock the slats would move in jerks, and throw what stands on them.
    waveTimer += Time::FixedStep();
}

void Treadmill::Convey() {
    // The speed is in slots per second: 2 with a step of 0.02 moves 0.04, so a slot takes 25
    // steps.
    catmullPos += Time::FixedStep() * AnimationSpeed;
    if (catmullPos > 1 || catmullPos < 0) {
        // The direction must be read before wrapping: 1.03 shifts forward and leaves 0.03, -0.03
        // shifts back and leaves 0.97. One step shifts by one slot at most.
        ShiftSlots(catmullPos > 1);
        catmullPos = Math::Repeat(catmullPos, 1);
    }
    ScaleEnd(*treadmillPartsList.front(), catmullPos);
    ScaleEnd(*treadmillPartsList.back(), 1 - catmullPos);
}

void Treadmill::ShiftSlots(bool forward) {
    Parts& row = treadmillPartsList;
    // Each slat takes the slot of the one ahead of it, and the leader that of the hindmost.
    const auto shift = [](auto hindmost, auto end) {
        // Saved first, because the loop overwrites it and the leader needs it afterwards.
        const TreadmillPart::Slot entry = (*hindmost)->slot;
        for (auto part = hindmost; part + 1 != end; ++part) (*part)->CopyPart(**(part + 1));
        (*(end - 1))->slot = entry;
        // Keeps the list in slot order: A B C becomes C A B, with C in the first slot. Running
        // backwards does the same through reverse iterators.
        std::rotate(hindmost, end - 1, end);
    };
    forward ? shift(row.begin(), row.end()) : shift(row.rbegin(), row.rend());

    const Ref<TreadmillPart> reentered = forward ? row.front() : row.back();
    for (const Ref<TreadmillPart>& part : row) {
        // The others are there already, and a jump would make them drop their riders for a step.
        if (part == reentered || !part->Owner().IsActiveSelf())
            part->JumpTo(forward ? part->slot.startPos : part->slot.endPos);
    }
    // The part coming in takes the next pattern entry, so it may change between shown and hidden
    // here.
    ShowByPattern(*reentered);
}

void Treadmill::ScaleEnd(TreadmillPart& part, float fromEnd) const {
    if (!part.Owner().IsActiveSelf()) return;
    // The share is 1 right at the end and 0 from scaleTimeRatio on: with a ratio of 0.25, a
    // distance of 0.1 gives 0.6. A ratio of 0 skips the division.
    part.Resize(
        Vector3Map01(scaleTimeRatio > 0 ? 1 - Math::Clamp01(fromEnd / scaleTimeRatio) : 0, Vec3(1), scaleAtStartEnd));
}

Quat Treadmill::RotationAlong(Vec3 tangent, const TreadmillPart& part) const {
    // Applied from right to left. The extra 90 degrees turn the part's x side, the one LengthOf
    // measures, to the up axis, from which the last rotation swings it onto the tangent.
    return Math::FromToRotation(Owner().Up(), tangent) * Math::Euler(rotation + Vec3(0, 0, 90)) *
           part.slot.prefabRotation * Owner().Rotation();
}

float Treadmill::WaveRamp(float along) const {
    // On a curve of 20 with a ratio of 0.25 the ramp is 5 long: at 2 and at 18 the result is 0.4,
    // and from 5 to 15 it is 1.
    const float waveSmoothLength = splineLength * waveSmoothRatio;
    if (waveSmoothLength <= 0) return 1;
    if (along < waveSmoothLength) return along / waveSmoothLength;
    return std::min((splineLength - along) / waveSmoothLength, 1.f);
}

Vec3 Treadmill::WaveOffset(Vec3 tangent, float along) const {
    const float worldScale = Owner().WorldScale().x;
    // The phase is in degrees, so a waveLength of 90 repeats every 4 units at world scale 1, and
    // waveSpeed counts degrees per second.
    const float phase = Math::Repeat((along + wavePos) * waveLength / worldScale + waveTimer * waveSpeed, 360);
    // The offset is at right angles to the path in the xy plane; on a path along x, a positive
    // sine pushes down.
    return Vec3(tangent.y, -tangent.x, 0) * std::sin(phase * Math::DegToRad) * waveAmplitude * worldScale;
}
