/*
 * Carries events from the level and static calls from elsewhere to one surviving menu manager,
 * which updates the score, the texts and the confetti. The static functions forward to the virtual
 * methods with a leading underscore, so a subclass changes behaviour by overriding those. A
 * level's end runs from OnLevelCompleted through OnSuccess or OnGameOver to SaveLastScore, which
 * compares the shared score with the stored best. Congratulations and combo counts share one text
 * object, so a new congratulation first kills the tweens left on it.
 */
#include "interface/menu/IMenuManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/save/PlayerLocalData.h"
#include "framework/settings/MenuSettings.h"
#include "framework/util/SUtil.h"
#include "interface/hud/Progression.h"
#include "interface/results/Confetti.h"
#include "interface/results/LevelEndPanels.h"
#include "interface/rewards/PanelMunition.h"
#include "race/effects/TextScoreInGame.h"
#include "services/popups/TipsEff.h"

void UIPanelContainer::Show() { UIPanelContainer::Show(1, true, true); }

void UIPanelContainer::Show(float alpha, bool interectable, bool blockraycast) {
    gameObject->SetActive(true);
    canvas->SetEnabled(true);
    SUtil::EnableCG(canvasGroup, alpha, interectable, blockraycast);
}

// The object itself stays active; only the group and the canvas are switched off, and Show turns
// both on again.
void UIPanelContainer::Hide() {
    SUtil::DisableCG(canvasGroup);
    canvas->SetEnabled(false);
}

// Life

void IMenuManager::OnWake() {
    // A later manager leaves before it touches the shared score values or `instance`. One already
    // marked for destruction does not count, so its successor can take over.
    if (instance && !instance->Owner().IsDoomed()) {
        SetEnabled(false);
        Destroy(Owner());
        return;
    }
    Time::SetScale(1);
    Tween::SetGlobalTimeScale(1);
    // The canvas stays invisible during set-up; OnStart or the next scene load brings the alpha
    // back to 1.
    menuManagerCanvasGroup->alpha = 0;
    uiCam->value = UI_CAM->Owner();
    bestScore->value = Preferences::GetInt(BEST_SCORE, 0);
    score->value = 0;
    textScorePrefab = settings->textScoreInGameUiPrefab;

    textComboCount->Owner().SetActive(false);
    if (uiPanelInGame) uiPanelInGame->SetActive(true);
    // The end panels are kept active and enabled, and only their containers are hidden.
    for (const Ref<UIPanelInterface>& panel : {Ref<UIPanelInterface>(uiPanelSuccess), {uiPanelGameOver}}) {
        panel->SetActive(true);
        panel->SetEnabled(true);
        panel->container->Hide();
    }

    Scenes::sceneLoaded.Subscribe(this, &IMenuManager::OnSceneLoaded);
    Owner().KeepAcrossScenes();
    instance = this;
    current = this;
    if (textScorePrefab) textScorePrefab->InitPool(Owner());
    INIT();
}

void IMenuManager::OnStart() {
    TipsEff::Instance()->Tips = Owner().Find("TipsPanel");
    menuManagerCanvasGroup->alpha = 1;
    Scenes::sceneLoaded.Subscribe(this, &IMenuManager::INIT);
    if (progression) progression->SetIsEnabled(false);

    const Ref<Object> notice = Owner().Find("NoticePanel");
    Log::Info("IsProtocol: {} {}", Preferences::GetInt("IsProtocol", 0) == 0 ? "True" : "False", notice->name);
    if (!PlayerLocalData::ModifIsProtocol(false)) notice->SetActive(true);
}

// Drops both scene subscriptions at once: OnSceneLoaded from OnWake and INIT from OnStart.
void IMenuManager::OnDisable() { Scenes::sceneLoaded.UnsubscribeAll(this); }

void IMenuManager::OnSceneLoaded() {
    menuManagerCanvasGroup->alpha = 1;
    // The manager outlives its scene, so the main camera has to be looked up again for the new
    // one.
    cam = Camera::Main();
    if (textScorePrefab) textScorePrefab->DespawnAll();
}

void IMenuManager::INIT() {
    if (textNewBestScore) textNewBestScore->Owner().SetActive(false);
    // The stored number replaces the one in memory, including whatever _Add1Diamond has counted
    // since the last INIT.
    diamondCount = Preferences::GetInt("DIAMOND_COUNT", 0);
    if (textDiamond) textDiamond->text = std::to_string(diamondCount);
    KillCongratsTweens();
    textComboCount->Owner().SetLocalScale(Vec3(0));
    if (gameModeSelectionCanvasGroup) gameModeSelectionCanvasGroup->Owner().SetActive(false);
    if (useSceneCamInsteadOfUICam->value) canvas->worldCamera = Camera::Main();
}

// The level

void IMenuManager::OnGameManagerStarted() { uiConfettis->Hide(); }

void IMenuManager::OnGameStarted(bool started) {
    if (started) DO_ON_START();
}

void IMenuManager::OnLevelCompleted(int currentLevel, bool levelCompleted, int) {
    // The qualified name switches off virtual dispatch: a subclass override of the two-argument
    // overload is not called from here.
    IMenuManager::OnLevelCompleted(currentLevel, levelCompleted);
    if (levelCompleted) uiConfettis->Show();
}

void IMenuManager::OnLevelCompleted(int level, bool success) { success ? OnSuccess(level) : OnGameOver(level); }

void IMenuManager::_OnSuccess(int) { SaveLastScore(true); }

void IMenuManager::_OnGameOver(int) {
    // Saving must come before the reset, or the best score would be compared with 0. A success
    // does not reset, so a score of 40 carries into the next level and 10 more points make 50.
    SaveLastScore(false);
    ResetLastScore();
}

// Score

void IMenuManager::OnAddPoint(int pointToAdd) {
    _SpawnTextInGameUI("+" + std::to_string(pointToAdd), textScorePosition->value);
    // The sum is formed in double, so it cannot overflow before it is brought back into int range:
    // 2147483640 + 10 is still exact there.
    score->value = Math::SaturateToInt(1.0 * score->value + pointToAdd);
    onScoreUpdated.Raise(score->value);
}

void IMenuManager::_SaveLastScore(bool) {
    // Only a strictly higher score counts. With a best of 50, another 50 writes nothing and raises
    // nothing, while 51 does both. The success flag is ignored, so a lost level can set the record
    // too.
    if (_GetBestScore() >= score->value) return;
    bestScore->value = score->value;
    Preferences::SetInt(BEST_SCORE, score->value);
    onBestScoreUpdated.Raise(score->value);
}

Ref<ITextScoreInGame> IMenuManager::_SpawnTextInGameUI(const std::string& text, Vec3 screenPosition) {
    // Callers get null when the settings name no prefab.
    if (!textScorePrefab) return nullptr;
    return textScorePrefab->GetPooledInstance<ITextScoreInGame>()->INIT(text, screenPosition);
}

void IMenuManager::_Add1Diamond() {
    // The count rises even when there is no text to show it, but it is not written to the
    // preferences here.
    ++diamondCount;
    if (!textDiamond) return;
    textDiamond->text = std::to_string(diamondCount);
    SUtil::SetAndDoScale(textDiamond->Owner(), 1, 1.1f, 0.15f).Loops(2, Loop::Yoyo);
}

void IMenuManager::_ShowProgression(float meters, const std::function<void()>& callback) {
    // The old total must be kept before the next line overwrites it.
    SUtil::set_cumulatedScore_previous(SUtil::cumulatedScore());
    // The fraction is dropped after adding one, so 12.4 meters add 13 and 0 meters still add 1. A
    // total of 100 becomes 113 after 12.4 meters.
    SUtil::set_cumulatedScore(Math::SaturateToInt(SUtil::cumulatedScore() + std::trunc(meters + 1.0)));
    if (progression) {
        progression->SetIsEnabled(true);
        progression->DOFill(callback);
    } else if (callback) {
        // With no bar to fill, the callback runs at once, so a caller waiting for it still goes
        // on.
        callback();
    }
}

void IMenuManager::_DOFadeOutProgression(float duration, float delay) {
    if (!progression) return;
    Ui::Fade(progression->Owner().Parent()->GetInParent<Ui::Group>(Search::All), 0, duration).Delay(delay);
}

// The congratulation text

void IMenuManager::_DOCongrats(const std::string& s) {
    if (isOldDevice->value) return;
    ShowCongrats(s, 1.1f, 0.65f);
    // The delay and the fade add up to 0.65 seconds, so the text vanishes just as its growth ends.
    FadeCongrats(0.5f).Delay(0.15f);
}

void IMenuManager::_DOCongratsLONG(const std::string& s) {
    ShowCongrats(s, 1.25f, 2);
    // The handle is kept so that _AnimOutTextComboCount can tell that a long message is still on
    // screen. One second of delay and one of fading match the two seconds of growth.
    longCongrats = FadeCongrats(1).Delay(1);
}

void IMenuManager::_HideCongrats() {
    KillCongratsTweens();
    FadeCongrats(0.15f);
}

void IMenuManager::_AnimTextComboCount(const std::string& s, int comboCount) {
    if (comboCount <= 0) {
        textComboCount->Owner().SetActive(false);
        return;
    }
    textComboCount->text = s + std::to_string(comboCount);
    SUtil::SetAndDoScale(textComboCount->Owner(), 1.25f, 1, 0.15f).Unscaled(unscaledTweens);
}

void IMenuManager::_AnimOutTextComboCount(float duration, float delay) {
    // A long congratulation uses the same text, and shrinking it now would cut the message short.
    if (longCongrats.IsAlive()) return;
    Tween::Kill(textComboCount->Owner());
    Tween::Scale(textComboCount->Owner(), Vec3(0), duration).Delay(delay).Unscaled(unscaledTweens);
}

void IMenuManager::ShowCongrats(const std::string& s, float scale, float seconds) {
    // An older fade would keep lowering the alpha, and its completion would switch the new message
    // off.
    KillCongratsTweens();
    textComboCount->Owner().SetActive(true);
    textComboCount->text = s;
    // The previous fade left the alpha at 0.
    textComboCount->color.a = 1;
    SUtil::SetAndDoScale(textComboCount->Owner(), 1, scale, seconds).Unscaled(unscaledTweens);
}

// Returns the tween so that callers can add a delay. On completion the object is switched off and
// a scale tween still running on it is killed.
Tween IMenuManager::FadeCongrats(float seconds) {
    return Ui::Fade(textComboCount, 0, seconds).Unscaled(unscaledTweens).Owner(this).OnComplete([this] {
        textComboCount->Owner().SetActive(false);
        KillCongratsTweens();
    });
}

// Fades are bound to the text and scales to its object, so both targets have to be killed.
void IMenuManager::KillCongratsTweens() {
    Tween::Kill(textComboCount);
    Tween::Kill(textComboCount->Owner());
}

// The static front

void IMenuManager::_ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
    uiPanelGameOver->ShowPopupContinue(onRewardedVideoSuccess);
}

void IMenuManager::ForceOnStart() {
    if (instance) instance->_ForceOnStart();
}

void IMenuManager::InitMunitionPanel(int count) {
    if (instance && instance->panelMunition) instance->panelMunition->Init(count);
}

void IMenuManager::UseOneMunition() {
    if (instance && instance->panelMunition) instance->panelMunition->DOUseOneMunition();
}

bool IMenuManager::CanUseMunition() {
    // False when the manager or its panel is absent, so a caller cannot tell that case from a
    // panel that refuses.
    return instance && instance->panelMunition && instance->panelMunition->canUseMunition();
}

void IMenuManager::HideCongrats() {
    if (instance) instance->_HideCongrats();
}

void IMenuManager::AnimTextComboCount(const std::string& s, int comboCount) {
    if (instance) instance->_AnimTextComboCount(s, comboCount);
}

Ref<ITextScoreInGame> IMenuManager::SpawnTextInGameUI(const std::string& text, Vec3 screenPosition) {
    return instance ? instance->_SpawnTextInGameUI(text, screenPosition) : nullptr;
}

void IMenuManager::Add1Diamond() {
    if (instance) instance->_Add1Diamond();
}

void IMenuManager::OnSuccess(int level) {
    if (instance) instance->_OnSuccess(level);
}

void IMenuManager::OnGameOver(int level) {
    if (instance) instance->_OnGameOver(level);
}

// A result of 0 can mean a score of 0 or that no manager exists.
int IMenuManager::GetLastScore() { return instance ? instance->_GetLastScore() : 0; }

int IMenuManager::GetBestScore() { return instance ? instance->_GetBestScore() : 0; }

void IMenuManager::SaveLastScore(bool isSuccess) {
    if (instance) instance->_SaveLastScore(isSuccess);
}

void IMenuManager::ResetLastScore() {
    if (instance) instance->_ResetLastScore();
}

void IMenuManager::ShowProgression(float meters, const std::function<void()>& callback) {
    if (instance) instance->_ShowProgression(meters, callback);
}

void IMenuManager::DOFadeOutProgression(float duration, float delay) {
    if (instance) instance->_DOFadeOutProgression(duration, delay);
}
