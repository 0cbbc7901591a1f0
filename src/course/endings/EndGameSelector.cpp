/*
 * Picks one ending on waking and activates only the objects that belong to it. A chest on a bonus
 * level takes precedence over chrono mode, which takes precedence over the ordinary choice. OnWake
 * doesn't pick Podium; that ending takes a direct call to Select.
 */
#include "course/endings/EndGameSelector.h"

#include "course/endings/EndGameStadiumManager.h"
#include "race/flow/GameManager.h"
#include "services/abtest/ABTestHandler.h"

using Quorvane::Tarnhollow::GameManager;

namespace {

bool EndsAtChest() {
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    const Ref<GameManager> race = GameManager::instance;
    return flags && (flags->NEW_LEVEL_BONUS() || flags->LEVEL_VAR_2()) && race && race->isBonusLevel;
}

}  // namespace

EndGameType EndGameSelector::GetCurrentEnding() {
    return ABTestHandler::isInit ? ::EndGameType::Jump : ::EndGameType::Default;
}

void EndGameSelector::OnWake() {
    using enum ::EndGameType;
    Select(EndsAtChest() ? Chest : IN_CHRONO_MODE->value ? Default : GetCurrentEnding());
}

void EndGameSelector::Select(::EndGameType ending) {
    using enum ::EndGameType;
    _endGameType = ending;
    DefaultWall->SetActive(ending == Default);
    DefaultArrivalLine->SetActive(ending != Jump);
    if (ChestEndGame) ChestEndGame->SetActive(ending == Chest);
    if (JumpEndGame) JumpEndGame->SetActive(ending == Jump);
    if (PodiumEndGame) PodiumEndGame->SetActive(ending == Podium);

    // The stands belong to the jump, so every other ending turns them off.
    const Ref<EndGameStadiumManager> stadium = EndGameStadiumManager::Instance;
    if (stadium && ending != Jump) stadium->Owner().SetActive(false);
}
