/*
 * Gives the player's climber its own looks: a snapshot that can replace the body, and four upgrade
 * effects, at most one of them on after an upgrade.
 */
#include "race/racer/Player.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Strings.h"

namespace Quorvane::Tarnhollow {

void Player::OnWake() {
    PlayerBase::OnWake();
    particleSpeedUpgrade->Owner().SetActive(false);
    isPlayer = true;
    ChangeArmsStrengthSkin();
}

void Player::OnUpgradeCompetence(std::string competenceName) {
    Object &speed = particleSpeedUpgrade->Owner(), &arms = particleArmsUpgrade->Owner(),
           &offline = particleOfflineEarningsUpgrade->Owner(), &ink = *particleInkUpgrade;
    for (Object* effect : {&speed, &arms, &offline, &ink}) effect->SetActive(false);

    // The name is matched by part and without regard to case, and the first match wins:
    // "ArmsStrength" lights the arms effect, while an unknown name leaves all four off.
    competenceName = Lowercase(competenceName);
    const auto names = [&](std::string_view word) { return competenceName.find(word) != std::string::npos; };
    if (names("speed")) {
        speed.SetActive(true);
    } else if (names("arms") || names("strength")) {
        arms.SetActive(true);
        ChangeArmsStrengthSkin();
        ForceDrawArmsForUPgradeArmsStrength();
    } else if (names("offline")) {
        offline.SetActive(true);
    } else if (names("ink")) {
        ink.SetActive(true);
    }
}

void Player::ShowWebCamSnapShot(bool show, float scale) {
    showFace = show;
    canvasTransform->SetActive(show);
    if (show) ImageToScale->SetLocalScale(Vec3(scale));
    // Hiding the body also takes its collider away, so `emptyCollider` is switched on in its
    // stead.
    playerBody->SetActive(!show);
    emptyCollider->Owner().SetActive(show);
}

}  // namespace Quorvane::Tarnhollow
