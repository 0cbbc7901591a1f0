/*
 * Keeps a fixed pool of icons and deals out as many as a level has shots. Init switches the dealt
 * icons on, DOUseOneMunition takes them away from the front, and Reset puts them all back. Fading
 * the panel is separate: it starts out invisible, appears with the game and goes when the level is
 * completed.
 */
#include "interface/rewards/PanelMunition.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"

void PanelMunition::OnWake() {
    if (!settings->usePanelMunition) {
        Destroy(Owner());
        return;
    }
    while (std::ssize(listMunitionPooled) < settings->poolCount) {
        listMunitionPooled.push_back(Instantiate(settings->itemPrefab, Owner()));
    }
    Reset();
    canvasGroup->alpha = 0;
}

void PanelMunition::Init(int count) {
    Reset();
    resetDone = false;
    const auto first = listMunitionPooled.begin();
    // A count of 25 with 20 icons in the pool deals 20, and a negative count deals none.
    listMunitionCurrent.assign(first, first + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(listMunitionPooled)));
    for (const Ref<MunitionItem>& item : listMunitionCurrent) item->Owner().SetActive(true);
    std::ranges::sort(listMunitionCurrent, {},
                      [](const Ref<MunitionItem>& item) { return item->Owner().SiblingIndex(); });
}

void PanelMunition::DOUseOneMunition() {
    if (!canUseMunition()) return;
    listMunitionCurrent.front()->Owner().SetActive(false);
    listMunitionCurrent.erase(listMunitionCurrent.begin());
    // Raised once a deal, by the last icon; later calls return at the top.
    if (!canUseMunition()) panelMunitionEmptyEvent->Raise();
}

void PanelMunition::Reset() {
    // Init clears `resetDone`, so a second Reset in a row has nothing to do and returns.
    if (std::exchange(resetDone, true)) return;
    for (const Ref<MunitionItem>& item : listMunitionPooled) item->Owner().SetActive(false);
    listMunitionCurrent.clear();
}

void PanelMunition::OnGameStarted(bool started) {
    if (!started) return;
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 0;
    Ui::Fade(canvasGroup, 1, 0.5f);
    float delay = 0;
    for (const Ref<MunitionItem>& item : listMunitionCurrent) {
        SUtil::SetAndDoScale(item->Owner(), 0, 1, 0.25f).Delay(delay);
        delay += 0.1f;
    }
}

void PanelMunition::OnLevelCompleted(int, bool, int) {
    Tween::Kill(canvasGroup);
    Ui::Fade(canvasGroup, 0, 0.5f);
}

void PanelMunition::OnGridStepCompleted(bool) { Log::Info("TODO"); }
