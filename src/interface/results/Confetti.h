#pragma once

#include <vector>

#include "framework/Vocabulary.h"

class Camera;
class ParticleSystem;
namespace Ui {
class Frame;
class Image;
}  // namespace Ui

/// The confetti that is fired over the menus when a level is won.
class UIConfettis : public Component {
public:
    std::vector<Ref<Material>> materials;
    /// It stands at x = 0, about which the emitters are mirrored.
    Ref<Camera> uiCam;
    bool spawnLeftRight = false;
    std::vector<Ref<ParticleSystem>> allParticles;
    Ref<ParticleSystem> leftParticleParent, rightParticleParent;
    Ref<ParticleSystem> bottomLeftParticleParent, bottomRightParticleParent;

    void Show();
    void Hide();
    void UpdateParticlePositions();
    void InitListParticleRenderers();

private:
    void OnWake() override;
    void PlacePair(Vec2 screenFraction, Object& emitter, Object& mirrored) const;
    void SetSidesActive(bool active);
    void SetBottomsActive(bool active);
};

/// Throws scraps of paper in arcs toward two targets.
class ConfettiGameOver : public Component {
public:
    std::vector<Ref<Ui::Image>> imagesLeft, imagesRight;
    Ref<Ui::Frame> leftTarget, rightTarget;
    float jumpMax = 1000;

    static Color color();
    static float duration();
    static float delay();

    void DOAnim();
    void OnSceneLoaded();

private:
    void OnStart() override;
    void Throw(Ref<Ui::Image> image, const Ui::Frame& target) const;
};

/// Marks an object as confetti.
class Confettis : public Component {};
