/*
 * Draws the level selector, a popup of level tiles in packs, and runs the home button that opens
 * it. Tiles are built at the start and again only if the list's length changes, while each Show
 * refills them from the levels' best times. The popup starts active but invisible so that it can
 * be laid out, and is put away at the end of that frame. Picking a level hides it at once; closing
 * fades it, and reloads the scene if a timed run was on.
 */
#include "meta/LevelSelector/LevelSelectorView.h"

#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr Color EarnedStar = Color::Hex(0xffe23d), MissingStar = Color::Hex(0x000000, 0.28f);
/// The button is marked above this many levels without a time.
constexpr int FewUntimedLevels = 4;

/// Nothing for no time at all.
std::string Clock(float time) {
    constexpr int TooLong = 660;
    const int seconds = Math::SaturateToInt(time);
    if (seconds <= 0) return {};
    return seconds >= TooLong ? "9:59" : fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

int StarsOf(const LevelDatasSOBase& datas) {
    // Tested from the hardest target down, so the best one met decides. A time that meets neither
    // still earns one star.
    if (datas.targetTime3_Succeeded()) return 3;
    if (datas.targetTime2_Succeeded()) return 2;
    return datas.PLAYER_BEST_TIME_FOR_THIS_LEVEL() > 0 ? 1 : 0;
}

// The order matters: instance is not read until isInit is true.
bool IsSwitchedOn() { return ABTestHandler::isInit && ABTestHandler::instance->UI_LEVEL_MANAGER(); }

}  // namespace

void LevelSelectorElement::Init(int index) {
    _currentLevel = index;
    levelDatas = LevelSelectorManager::DatasOfLevel(index + 1);
    const int stars = StarsOf(*levelDatas);
    // With the current level at 8, indices 0 to 6 are ready, which are levels 1 to 7.
    const bool ready = index < currentLevel->currentLevel() - 1, done = stars == 3;

    BackgroundImage->sprite = ready ? UnlockedSprite : LockedSprite;
    BackgroundImage->color = done ? ClearedColor : ready ? UnlockedColor : LockedColor;
    int place = 0;
    for (const Ref<Ui::Image>& star : {star1, star2, star3}) star->color = place++ < stars ? EarnedStar : MissingStar;

    Button->interactable = ready;
    LevelCount->text = std::to_string(index + 1);
    LockedDock->SetActive(!ready);
    DoneDock->SetActive(ready && done);
    ReadyDock->SetActive(ready && !done);

    // The next target to beat. With no stars or all three it is 0, which Clock turns into an empty
    // text.
    const float objective = stars == 2 ? levelDatas->targetTime3() : stars == 1 ? levelDatas->targetTime2() : 0;
    if (ObjectiveText) ObjectiveText->text = ready ? Clock(objective) : "";
    if (TimerText) TimerText->text = ready ? Clock(levelDatas->PLAYER_BEST_TIME_FOR_THIS_LEVEL()) : "";
}

void LevelSelectorTextSeparator::Setup(int first, int last) { LevelText->text = fmt::format("{} - {}", first, last); }

void LevelSelectorView::OnWake() {
    PopupRoot->alpha = 0;
    TakeTouches(false);
}

void LevelSelectorView::OnStart() {
    SetupLayout(LevelSelectorManager::LevelCount());
    StartRoutine(PutAwayOnceLaidOut());
}

Routine LevelSelectorView::PutAwayOnceLaidOut() {
    co_await EndOfFrame();
    PopupRoot->Owner().SetActive(false);
}

void LevelSelectorView::SetupLayout(int count) {
    // This only forgets the old objects, so FillTiles destroys them before it calls.
    _createdElements.clear();
    _createdContainers.clear();
    for (int i = 0; i < count; ++i) {
        if (i % LevelsPerPack == 0) {
            const Ref<LevelSelectorTextSeparator> heading = Instantiate(SeparatorTemplate, ElementsParent->Owner());
            // With 20 to a pack and 45 levels, the headings read 1 - 20, 21 - 40 and 41 - 45.
            heading->Setup(i + 1, std::min(i + LevelsPerPack, count));
            _createdContainers.emplace_back(heading->Owner());
            _createdContainers.emplace_back(Instantiate(LevelsPackTemplate, ElementsParent->Owner())->Owner());
        }
        // A pack is added after its heading, so the last container is the pack being filled.
        _createdElements.push_back(Instantiate(ElementTemplate, _createdContainers.back()));
    }
}

void LevelSelectorView::Show() {
    // Stops PutAwayOnceLaidOut, which would otherwise hide a popup opened during its first frame.
    StopAllRoutines();
    PopupRoot->Owner().SetActive(true);
    // A closing fade left running would put the popup away when it ended.
    Tween::Kill(PopupRoot);
    Ui::Fade(PopupRoot, 1, FadeSeconds);
    TakeTouches(true);

    const LevelSelectorManager& manager = *LevelSelectorManager::Instance;
    const int count = LevelSelectorManager::LevelCount(), done = manager.GetClearedLevelCount();
    _nextLevel = manager.GetNextLevelIndex(0);
    FillTiles(count);
    DoneText->text = fmt::format("{} / {}", done, count);
    ReadyText->text = fmt::format("{} / {}", manager.PassedLevelCount(), count);
    NextLevelButton->interactable = CurrentLevel->currentLevel() - 1 > done;
}

void LevelSelectorView::FillTiles(int count) {
    if (std::ssize(_createdElements) != count) {
        // The tiles sit inside the packs and go with them, so only the containers are destroyed.
        for (const Ref<Object>& container : _createdContainers) Destroy(container);
        SetupLayout(count);
    }
    for (int i = 0; i < count; ++i) _createdElements[i]->Init(i);
}

void LevelSelectorView::OnNextLevelClicked() {
    if (_nextLevel != LevelSelectorManager::NoLevel) OnSpecificLevelSelected->Raise(_nextLevel);
}

void LevelSelectorView::OnSpecificLevelClicked(int) {
    Tween::Kill(PopupRoot);
    PopupRoot->alpha = 0;
    TakeTouches(false);
    PopupRoot->Owner().SetActive(false);
}

void LevelSelectorView::Close() {
    // The flag is cleared before the reload, and the reload is skipped when no timed run was on.
    if (std::exchange(IN_CHRONO_MODE->value, false)) Scenes::Load(Scenes::ActiveIndex());
    Tween::Kill(PopupRoot);
    Ui::Fade(PopupRoot, 0, FadeSeconds).OnComplete([popup = PopupRoot] { popup->Owner().SetActive(false); });
    TakeTouches(false);
}

void LevelSelectorView::TakeTouches(bool on) { PopupRoot->interactable = PopupRoot->blocksRaycasts = on; }

bool LevelSelectorButton::IsAvailable() const { return IsSwitchedOn() && LevelSelectorManager::Instance; }

void LevelSelectorButton::ShowButton() {
    const int level = CurrentLevel->currentLevel();
    const bool shown = !gameHasStarted->value && IsAvailable() && level >= MinlevelToShow;
    SetShown(shown);
    // The level is remembered only when the button is shown, so the mark is worked out once for
    // each new level. After OpenLevelManager clears it, it stays off until the level changes. Five
    // untimed levels set it, four do not.
    if (shown && std::exchange(_lastLevelShown, level) != level) {
        Notification->SetActive(LevelSelectorManager::Instance->GetReadyLevelsCount() > FewUntimedLevels);
    }
}

void LevelSelectorButton::OpenLevelManager() {
    MorvekDremble::TrackCustomEvent("OpenLevelManager");
    Notification->SetActive(false);
    OnLevelSelectorOpened->Raise();
}

void LevelSelectorButton::OnABTesstInitialized() {
    // This only switches the object off; showing the button is left to ShowButton.
    if (!IsSwitchedOn()) Owner().SetActive(false);
}
