#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

/// Emits, moves and draws small short-lived things: sprites turned to the camera, or tumbling meshes.
/// `Play`, `Stop`, `Clear`, `IsAlive` and `Simulate` reach the systems on its descendants too.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws a value between the two.
    struct Range {
        float low = 0, high = low;
    };

    // When it emits
    bool playOnEnable = true;
    bool looping = false;
    float duration = 1;
    float startDelay = 0;
    float rate = 0;  ///< particles a second
    int burst = 0;   ///< particles at the start of each round
    int maxParticles = 300;

    // How each starts. Lengths are in the object's own scale.
    float spread = 25;  ///< degrees away from the object's forward; 180 is every way
    float radius = 0;   ///< of the ball it starts in
    Vec3 box{0};        ///< size of the box it starts in, added to the ball
    Range lifetime{1};
    Range speed{1};
    Range size{0.2f};
    Range spin{0};  ///< degrees a second, either way; one that spins starts at any angle
    Color startColor = Color::White;
    std::vector<Color> palette;  ///< each takes one, times `startColor`

    // How each goes on
    bool worldSpace = true;       ///< off, the particles move with the object
    float gravityModifier = 0;    ///< times the gravity of the physics world
    float drag = 0;               ///< share of its speed lost in a second, roughly
    AnimationCurve sizeOverLife;  ///< over 0..1; with no keys the size stays
    ColorRamp colorOverLife;
    float playbackSpeed = 1;
    bool unscaledTime = false;

    // How each looks: the mesh if there is one, else the sprite, else a disc.
    Ref<Mesh> mesh;
    Ref<Sprite> sprite;
    bool flutters = false;        ///< a flat particle turns over as it spins, like paper; with no sprite it is a slip
    float trailSeconds = 0;       ///< length of the streak behind each
    Ref<Material> trailMaterial;  ///< none: the particle's colour

    ParticleSystem() { castShadows = receiveShadows = false; }

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();
    /// At once, playing or not.
    void Emit(int count);
    void Emit(int count, Vec3 worldPosition);
    /// Moves on by that time. From then until the next `Play`, only such calls move it.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing; }
    /// It will still emit, or has particles.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void ListMeshes(std::vector<MeshInstance>& meshes) override;
    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    struct Particle {
        Vec3 position, velocity, axis;
        Color color;
        float age = 0, lifetime = 0, size = 0, angle = 0, spin = 0;

        float Progress() const { return Math::InverseLerp(0, lifetime, age); }
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLate() override;

    void Restart();
    void Advance(float seconds);
    void RunEmitter(float seconds);
    float Pick(Range range) { return random.Range(range.low, range.high); }
    float Scale() const;
    Vec3 WorldPosition(const Particle& particle) const;
    float WorldSize(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void DrawFlat(DrawList& list, const Particle& particle, const Quat& facing) const;
    void DrawTrail(DrawList& list, const Particle& particle, Vec3 viewDirection) const;

    std::vector<Particle> particles;
    RandomSource random;
    float clock = 0;  ///< seconds into the round; negative during the delay
    float owed = 0;   ///< the fraction of a particle that the rate has not yet paid
    bool playing = false, burstIsDue = false, drivenByHand = false;
};
