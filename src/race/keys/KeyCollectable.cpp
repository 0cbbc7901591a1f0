/*
 * Takes a key from its place on the course to the popup that shows it. A racer's touch makes the
 * key report its level to ChestRoomKeysManager, whose event starts the popup's routine. The popup
 * reads the number of keys back from the manager, so the count has to be raised before the event.
 */
#include "race/keys/KeyCollectable.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/levels/CurrentLevel.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/racer/PlayerBase.h"

using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;
using Quorvane::Internal::Settings::CurrentLevel;
using Quorvane::Tarnhollow::PlayerBase;

Ref<KeyCollectable> KeyCollectable::Init(Ref<Object> parent, Vec3 position) {
    // Undoes what a pickup and OnDisable switch off, so the same key can be placed again.
    _collected = false;
    Collider->SetEnabled(true);
    Anim->SetEnabled(true);
    Anim->Play(IDLE_ANIMATION);
    Owner().SetParent(parent);
    Owner().SetPosition(position);
    return this;
}

void KeyCollectable::OnTriggerEnter(::Collider& other) {
    if (_collected || !PlayerBase::WithBody(other)) return;
    // Set before anything else, because a body with several colliders can enter the trigger more
    // than once and would be counted twice.
    _collected = true;

    HapticHelper::HeavyImpact();
    Particle->Stop();
    Particle->Clear();
    Particle->Play();
    Collider->SetEnabled(false);
    // Stores levels completed, as ShouldSpawnKey expects: a key taken while playing level 7 is
    // saved as 6.
    ChestRoomKeysManager::Instance()->ComputeKeyCollected(CurrentLevel::instance()->currentLevel() - 1);
    Anim->SetTrigger(COLLECT_TRIGGER);
    SoundManager::PlayFX("SOUND GET KEY IN GAME");
}

void KeyCollectable::OnDisable() {
    Particle->Stop();
    Anim->SetEnabled(false);
}

void KeyIcon::OnWake() { m_KeyIcon = Owner().GetInChildren<Ui::Image>(); }

void KeyIcon::SetKeyColor(Color color) { m_KeyIcon->color = color; }

void KeyPopUp::OnWake() { ChestRoomKeysManager::Instance()->OnKeyCollected.Subscribe(this, &KeyPopUp::OnKeyCollected); }

void KeyPopUp::OnStart() {
    for (int i = 0; i < m_MaxNbKey; ++i) m_KeyIcons.push_back(Instantiate(m_KeyTemplate, m_KeyContainer));
    m_KeyContainer->SetActive(false);
}

void KeyPopUp::OnKeyCollected() {
    // Capped at the number of icons, since the routine indexes them: 5 keys with 3 icons light up
    // 3.
    StartRoutine(ShowPopUp(1.5f, std::min(m_MaxNbKey, ChestRoomKeysManager::Instance()->CurrentKeys())));
}

Routine KeyPopUp::ShowPopUp(float delay, int keysToDisplay) {
    static constexpr std::array Notes{"SOUND ONE NOTE UI KEY", "SOUND TWO NOTES UI KEY", "SOUND THREE NOTES UI KEY"};

    for (const Ref<KeyIcon>& icon : m_KeyIcons) {
        icon->SetKeyColor(Color::Black);
        icon->Owner().SetLocalScale(Vec3(1));
    }
    m_KeyContainer->SetActive(true);

    for (int i = 0; i < keysToDisplay; ++i) {
        if (i < std::ssize(Notes)) SoundManager::PlayFX(Notes[i]);
        Tween::PunchScale(m_KeyIcons.front()->Owner(), Vec3(0.2f), 0.3f);
        // Real seconds, so the popup ignores the time scale. Three keys take 3 x 0.2 s, and with
        // the 1.5 s delay the popup stays open about 2.1 s.
        co_await WaitRealSeconds(0.2f);
        m_KeyIcons.at(i)->SetKeyColor(Color::White);
    }
    co_await WaitRealSeconds(delay);
    m_KeyContainer->SetActive(false);
}
