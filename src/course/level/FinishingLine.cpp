/*
 * Compares the racer's x with the line's on each update and raises the finish event at the first
 * crossing.
 */
#include "course/level/FinishingLine.h"

#include "course/level/Level.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"

using namespace Quorvane::Tarnhollow;

void FinishingLine::OnWake() {
    level = Owner().GetInParent<Level>();
    if (!level) return;
    player = level->Owner().GetInChildren<PlayerBase>(Search::All);
    // Stays false without a racer, so `DoUpdate` doesn't touch a null one.
    checkPlayer = static_cast<bool>(player);
}

void FinishingLine::DoUpdate() {
    if (!checkPlayer || !(player->Owner().Position().x > Owner().Position().x)) return;
    checkPlayer = false;
    // The racer carries the flag itself, so a finish already recorded elsewhere isn't raised
    // again.
    if (std::exchange(player->hasEnteredFinishingLine, true)) return;
    player->finishedFirst = !HasRivalFinished();
    enteringFinishLine->Raise(player->isPlayer);
}

bool FinishingLine::HasRivalFinished() const {
    const Ref<GameManager> race = GameManager::instance;
    // With no race to ask, the racer counts as first.
    if (!race) return false;
    const Ref<PlayerBase> rival = player->isPlayer ? Ref<PlayerBase>(race->opponent) : Ref<PlayerBase>(race->player);
    return rival && rival->hasEnteredFinishingLine;
}
