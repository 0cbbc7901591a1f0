/*
 * Keeps the home of the pools and its event handler alive across scenes, with the home reset to
 * the origin, unrotated and unscaled.
 */
#include "framework/pools/IQvPoolManager.h"

namespace Quorvane::Internal {

void IQvPoolManager::OnWake() {
    Owner().KeepAcrossScenes();
    Owner().SetPosition(Vec3(0));
    Owner().SetRotation(Quat());
    Owner().SetLocalScale(Vec3(1));
}

void QvPoolManagerEventHandler::OnWake() {
    iQvPoolManager = Object::FindFirst<IQvPoolManager>();
    Owner().KeepAcrossScenes();
}

}  // namespace Quorvane::Internal
