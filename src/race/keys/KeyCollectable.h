#pragma once

#include "engine/core/Color.h"
#include "framework/components/SingletonMB.h"

class Animator;
class ParticleSystem;
namespace Ui {
class Image;
}

/// A key that floats over the course.
class KeyCollectable : public Component {
public:
    static constexpr const char* COLLECT_TRIGGER = "Collect";
    static constexpr const char* IDLE_ANIMATION = "KeyIdle";

    Ref<::Collider> Collider;
    Ref<ParticleSystem> Particle;
    Ref<Animator> Anim;

    Ref<KeyCollectable> Init(Ref<Object> parent, Vec3 position);

private:
    void OnTriggerEnter(::Collider& other) override;
    void OnDisable() override;

    bool _collected = false;
};

/// One key of the popup.
class KeyIcon : public Component {
public:
    void SetKeyColor(Color color);

private:
    void OnWake() override;

    Ref<Ui::Image> m_KeyIcon;
};

/// Lights up the keys held, one after another, each time one is picked up.
class KeyPopUp : public MorvekPackages::Tech::SingletonMB<KeyPopUp> {
public:
    int m_MaxNbKey = 3;
    Ref<KeyIcon> m_KeyTemplate;
    Ref<Object> m_KeyContainer;

    void OnKeyCollected();
    Routine ShowPopUp(float delay, int keysToDisplay);

private:
    void OnWake() override;
    void OnStart() override;

    std::vector<Ref<KeyIcon>> m_KeyIcons;
};
