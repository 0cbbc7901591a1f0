/*
 * Simulates particles and shows them as mesh instances, flat quads or trails. `OnLate` advances
 * the system each frame, unless `Simulate` has taken over; `Advance` moves the particles, runs the
 * emitter and removes the expired. Particles live in world space or in the object's own space, as
 * `worldSpace` says, and `WorldPosition` and `WorldSize` convert them for drawing. Play, stop,
 * clear and simulate act on the whole family of systems under the object.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

// Longer spans are cut into steps of this many seconds, so a slow frame still bends paths and
// spreads emission.
constexpr float LongestStep = 0.05f;
// Keeps the length given to `Repeat` above zero when `duration` is 0.
constexpr float ShortestRound = 0.01f;
/// A disc's quad is this much wider than the disc, which leaves room for its soft edge.
constexpr float DiscMargin = 1.25f;
// Height over width of a fluttering piece that has no sprite.
constexpr float SlipAspect = 0.6f;

std::vector<Ref<ParticleSystem>> Family(const Object& object) { return object.GetAllInChildren<ParticleSystem>(); }

/// Evenly spread over the directions within `degrees` of +z.
Vec3 DirectionInCone(RandomSource& random, float degrees) {
    // Equal slices of a sphere's height have equal area, so an even choice of z spreads directions
    // evenly. Choosing the angle evenly would crowd them round the axis.
    const float z = random.Range(std::cos(degrees * Math::DegToRad), 1.f);
    const float around = random.Range(0.f, 2 * Math::Pi);
    const float aside = std::sqrt(std::max(1 - z * z, 0.f));
    return {aside * std::cos(around), aside * std::sin(around), z};
}

}  // namespace

// A system that is already playing carries on without a new burst. It also returns to `OnLate` any
// system that `Simulate` had taken over.
void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family(Owner())) {
        system->drivenByHand = false;
        if (!system->playing) system->Restart();
    }
}

// Ends emission only; living particles go on until their lifetime is over.
void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family(Owner())) system->playing = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family(Owner())) system->particles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    for (const Ref<ParticleSystem>& system : Family(Owner())) {
        system->drivenByHand = true;
        system->Advance(seconds);
    }
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(Owner()), [](const Ref<ParticleSystem>& system) {
        return system->playing || !system->particles.empty();
    });
}

void ParticleSystem::Emit(int count) { Emit(count, Owner().Position()); }

// Particles in world space take on the object's rotation and scale here, once, and don't follow it
// later. In local space both are left out, because the conversion for drawing applies them. Once
// `maxParticles` are alive, the rest of `count` is dropped.
void ParticleSystem::Emit(int count, Vec3 worldPosition) {
    const Vec3 origin = worldSpace ? worldPosition : Owner().ToLocal(worldPosition);
    const Quat turn = worldSpace ? Owner().Rotation() : Quat();
    const float scale = worldSpace ? Scale() : 1;
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Vec3 offset = random.InsideUnitSphere() * radius;
        for (int axis = 0; axis < 3; ++axis) offset[axis] += box[axis] * random.Range(-0.5f, 0.5f);

        Particle& particle = particles.emplace_back();
        particle.position = origin + turn * offset * scale;
        particle.velocity = turn * DirectionInCone(random, spread);
        particle.velocity *= Pick(speed) * scale;
        // Meshes and fluttering pieces tumble about a random axis. Other flat particles turn about
        // the viewing axis, and so stay facing the camera.
        particle.axis = mesh || flutters ? random.OnUnitSphere() : Math::Forward;
        particle.color = startColor;
        if (!palette.empty()) particle.color = startColor * palette[random.Bits() % palette.size()];
        particle.lifetime = Pick(lifetime);
        particle.size = Pick(size) * scale;
        particle.spin = Pick(spin);
        if (random.Bits() % 2 == 0) particle.spin = -particle.spin;
        // Particles without spin keep angle 0, so their sprites stay upright.
        if (particle.spin != 0) particle.angle = random.Range(0.f, 360.f);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The frame count varies the seed, so enabling the same system in a later frame gives another
    // pattern.
    random = RandomSource(Ref(this).Key() + Time::FrameCount());
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

void ParticleSystem::OnLate() {
    // Unscaled time gets a cap here, so a long stall isn't simulated in one go.
    if (!drivenByHand) Advance(unscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxDelta()) : Time::Delta());
}

void ParticleSystem::Restart() {
    playing = burstIsDue = true;
    // The clock starts below zero and `RunEmitter` waits until it reaches zero, which makes the
    // delay.
    clock = -startDelay;
    owed = 0;
}

void ParticleSystem::Advance(float seconds) {
    // 0.12 seconds run as 0.05, 0.05 and 0.02. The loop ends early once nothing is playing or
    // alive.
    for (float left = seconds * playbackSpeed; left > 0 && (playing || !particles.empty()); left -= LongestStep) {
        const float step = std::min(left, LongestStep);
        const Vec3 gravity = Physics::Gravity();
        // In local space, gravity is turned into the object's frame, so that it still pulls down
        // in the world when the object is tilted.
        const Vec3 fall = (worldSpace ? gravity : glm::inverse(Owner().Rotation()) * gravity) * gravityModifier * step;
        // Exponential decay loses the same share of speed over a second, however that second is
        // cut into steps.
        const float speedKept = std::exp(-drag * step);
        for (Particle& particle : particles) {
            particle.age += step;
            particle.velocity = (particle.velocity + fall) * speedKept;
            particle.position += particle.velocity * step;
            particle.angle += particle.spin * step;
        }
        // Comes after the movement, so new particles are first shown where they were emitted.
        if (playing) RunEmitter(step);
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    clock += seconds;
    if (clock < 0) return;

    // Only time after the delay counts: if a step of 0.05 brings the clock to 0.02, just 0.02 is
    // paid for. Fractions carry over, so a rate of 30 owes 1.5 in a full step, emits 1 and keeps
    // 0.5.
    owed += rate * std::min(seconds, clock);
    const int due = static_cast<int>(owed);
    owed -= due;
    Emit(due + (std::exchange(burstIsDue, false) ? burst : 0));

    if (clock >= duration) {
        // The overshoot goes into the next round, so rounds don't drift: with a duration of 1, a
        // clock of 1.02 becomes 0.02. A looping system gets its next burst in the following step;
        // any other stops here.
        clock = Math::Repeat(clock, std::max(duration, ShortestRound));
        playing = burstIsDue = looping;
    }
}

// Only the x axis counts, and a mirrored object still gives a positive size.
float ParticleSystem::Scale() const { return std::abs(Owner().WorldScale().x); }

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return worldSpace ? particle.position : Owner().ToWorld(particle.position);
}

float ParticleSystem::WorldSize(const Particle& particle) const {
    const float growth = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(particle.Progress());
    return particle.size * growth * (worldSpace ? 1 : Scale());
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLife.Evaluate(particle.Progress());
}

Bounds ParticleSystem::WorldBounds() const {
    // Starts from the object's position, so the bounds include it and are valid even without
    // particles.
    Bounds bounds{Owner().Position(), Vec3(0)};
    for (const Particle& particle : particles) bounds.Enclose({WorldPosition(particle), Vec3(WorldSize(particle) / 2)});
    return bounds;
}

void ParticleSystem::ListMeshes(std::vector<MeshInstance>& meshes) {
    if (!mesh) return;
    for (const Particle& particle : particles) {
        const Mat4 matrix = Math::Compose(WorldPosition(particle), Math::AngleAxis(particle.angle, particle.axis),
                                          Vec3(WorldSize(particle)));
        meshes.push_back({mesh.Get(), &Look(), matrix, ColorOf(particle) * LookColor(), castShadows, receiveShadows});
    }
}

bool ParticleSystem::IsDrawnBy(const Camera* camera) const {
    // Mesh particles are shown through `ListMeshes`, so they need `Draw` only for their trails.
    return !particles.empty() && (!mesh || trailSeconds > 0) && camera && camera->Sees(Owner());
}

void ParticleSystem::Draw(DrawList& list, const Camera* camera) {
    const Quat facing = camera->Owner().Rotation();
    for (const Particle& particle : particles) {
        // The trail goes first, so that the particle is drawn over its own trail.
        if (trailSeconds > 0) DrawTrail(list, particle, facing * Math::Forward);
        if (!mesh) DrawFlat(list, particle, facing);
    }
}

void ParticleSystem::DrawFlat(DrawList& list, const Particle& particle, const Quat& facing) const {
    const bool isDisc = !sprite && !flutters;
    const TextureRegion region = sprite ? sprite->Region() : TextureRegion{};
    const float aspect = sprite ? sprite->Size().y / sprite->Size().x : isDisc ? 1 : SlipAspect;
    // `WorldSize` is the width, and the height follows from the aspect. A disc of size 2 gets a
    // quad 2.5 wide.
    const Vec2 extent = Vec2(1, aspect) * WorldSize(particle) * (isDisc ? DiscMargin : 1);
    const Quat turn = facing * Math::AngleAxis(particle.angle, particle.axis);
    const Vec3 centre = WorldPosition(particle);
    const Color color = ColorOf(particle) * LookColor();

    const auto corner = [&](Vec2 share) {
        DrawVertex vertex{centre + turn * Vec3((share - 0.5f) * extent, 0), region.At(share), color};
        if (isDisc) {
            // Measured in disc radii: the quad's corners lie at 1.25, and a box of half size 1
            // with corner radius 1 is a circle.
            vertex.local = (share * 2.f - 1.f) * DiscMargin;
            vertex.halfSize = Vec2(1);
            vertex.radius = 1;
        }
        return vertex;
    };
    list.Quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, region.texture);
}

void ParticleSystem::DrawTrail(DrawList& list, const Particle& particle, Vec3 viewDirection) const {
    Particle earlier = particle;
    // Goes back along the present velocity, but no further than the particle's age allows. At
    // speed 10 and age 0.1, a trail of 0.5 seconds is 1 unit long, not 5.
    earlier.position -= particle.velocity * std::min(trailSeconds, particle.age);
    const Vec3 head = WorldPosition(particle), tail = WorldPosition(earlier);
    // A quarter of the size to either side makes the head half as wide as the particle. From there
    // the trail narrows to a point and fades out.
    const Vec3 side = Math::Normalize(glm::cross(viewDirection, head - tail)) * WorldSize(particle) / 4.f;
    const Color color = ColorOf(particle) * (trailMaterial ? trailMaterial->color : LookColor());
    const std::array<DrawVertex, 3> corners{
        {{head + side, {}, color}, {head - side, {}, color}, {tail, {}, color.WithAlpha(0)}}};
    list.Triangles(corners, std::array<std::uint32_t, 3>{0, 1, 2});
}
