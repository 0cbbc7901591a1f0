/*
 * Lets one racer press a button on the course, and rewards the press only when that racer is the
 * player.
 */
#include "race/extras/CoinButtonScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/components/LevelCoins.h"
#include "framework/util/Layers.h"
#include "race/effects/QvPoolManager.h"
#include "race/racer/Player.h"

namespace Quorvane::Tarnhollow {

void CoinButtonScript::OnCollisionEnter(const Collision& collision) {
    const Object& other = collision.collider->Owner();
    if (_activated || other.tag != Tags::Player) return;
    // Set before the racer is identified, so an opponent who comes first uses up the button and
    // the coin.
    _activated = true;
    Tween::LocalMove(Owner(), Axis::Y, yShift, 0.5f).Relative();

    // The collider may sit on a limb below the racer, hence the search upwards.
    const Ref<Player> player = other.GetInParent<Player>();
    if (!player || !player->isPlayer) return;
    const Vec3 position = Owner().Position();
    LevelCoins::CollectCoinAt(position, Owner());
    QvPoolManager::instance()->SpawnCoinCollectedFX(Owner(), position, 3);
}

}  // namespace Quorvane::Tarnhollow
