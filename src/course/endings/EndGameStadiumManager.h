#pragma once

#include "engine/scene/AnimationClip.h"
#include "framework/Vocabulary.h"

class Level;
class ParticleSystem;
class Renderer;
namespace Quorvane::Internal::Settings {
class CurrentLevel;
}

/// The stands beside the jump. The crowd has no animators: each spectator holds one pose of a clip, and the poses are
/// passed along the rows.
class EndGameStadiumManager : public Component {
public:
    using Group = std::vector<Ref<Object>>;

    static inline Ref<EndGameStadiumManager> Instance;

    Ref<Quorvane::Internal::Settings::CurrentLevel> CurrentLevel;
    Vec3 SingleLanePosition{0}, DualLanePosition{0, 0, 16.4f};  ///< from the reference
    std::vector<Ref<Object>> ToDisableInSingleLane, objectsToDsableIfNewLevelBonus;
    std::vector<Ref<Renderer>> AnimatedPeople;
    std::vector<Ref<ParticleSystem>> ConfettisParticles;
    AnimationClip Anim1, Anim2, Anim3;
    Group _anim1People, _anim2People, _anim3People;

    /// For a stadium that is a root of the scene.
    void Setup(const Level& level, Ref<Object> referenceParent);
    void RefreshPosition();
    void DisableIfNewLevelBonus(bool isLevelBonus);
    /// The crowd cheers for whoever is first.
    void OnFinishLineReached(bool isPlayer);

    /// Spreads the clip's poses evenly over the group. Its paths start from each part's parent.
    static void OrganizeAnimations(const Group& group, const AnimationClip& clip);
    /// Each part takes the pose of the one two places on.
    static void IterateThroughList(const Group& group);

private:
    void OnWake() override;
    void ShowConfetti(bool show);
    Routine Cheer();

    Ref<Object> _referenceParent;
    bool _started = false;
    bool _isSingleLane = false;
};
