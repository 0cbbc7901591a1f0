/*
 * Counts taps on a hidden button, lets the tester step through the running experiments, and then
 * restarts the game in the chosen cohort. `OnClicked` counts until `Arm` brings up the picker,
 * whose own taps force a cohort through `UpdateText`. The next tap on the armed button goes to
 * `Validate`, which ends in the teardown and reload. `Reset` takes both buttons back to the start.
 */
#include "devtools/ButtonABTest.h"

#include "devtools/DebugDisplays.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/flow/SceneNames.h"
#include "framework/util/SUtil.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"

namespace {

// Matched as case-sensitive parts of a root's name, so "Adjust" also keeps a root called "Adjust
// (1)". A kept root that matches none of these is destroyed on reload.
constexpr std::array KeepNames{"ABTEST HANDLER",  "INIT SINGLETON SO",
                               "MorvekDremble",   "BannerBackground",
                               "MorvekGDPR",      "AppRater",
                               "GameAnalytics",   "Mixpanel",
                               "Adjust",          "RestClient",
                               "MoPub",           "UPDATE MANAGER",
                               "NicknameManager", "aaaaa"};

bool SurvivesReload(const Object& root) {
    return std::ranges::any_of(KeepNames, [&](const char* name) { return root.name.find(name) != std::string::npos; });
}

void TearDown(const Ref<Object>& root) {
    root->SetActive(false);
    Destroy(root);
}

}  // namespace

void ButtonValidateABTest::OnEnable() {
    if (COHORT) text->text = COHORT->value;
}

void ButtonValidateABTest::InitTextWithCurrentABTest() {
    // With no `COHORT` asset, the saved preference is shown, or the word NULL if none was saved.
    text->text = COHORT ? COHORT->value : Preferences::GetString("ABCohort", "NULL");
}

void ButtonValidateABTest::UpdateText() {
    const std::vector<std::string> names = QvABTests::instance()->_RunningABTestsForMorvekDremble();
    if (names.empty()) return;
    // The index moves on after it is used, so the first tap after a `Reset` takes the first name.
    text->text = SUtil::Get(names, indexAbTest++);
    QvABTests::instance()->UpdateForceCohort(text->text);
}

void ButtonABTest::OnWake() {
    SUtil::DisableCG(buttonValidateABTest->canvasGroup);
    Reset();
}

void ButtonABTest::Reset() {
    countTap = 0;
    isEnabled = false;
    buttonValidateABTest->indexAbTest = 0;
    buttonValidateABTest->Owner().SetActive(false);
    // The group is enabled here, not disabled, because the unseen button must go on receiving the
    // taps to count.
    SUtil::EnableCG(canvasGroup, 0);
}

void ButtonABTest::OnGameStarted(bool started) {
    if (started) Reset();
}

void ButtonABTest::OnClicked() {
    if (isEnabled) return Validate();
    // The tap after the first `HiddenTaps` arms the button, and later ones take the branch above.
    if (++countTap > HiddenTaps) Arm();
    Log::Info("count Tap = {}", countTap);
}

void ButtonABTest::Arm() {
    isEnabled = true;
    EnableButtonValidate();
    buttonValidateABTest->Owner().SetActive(true);

    // A twelfth tap made in the same breath must not restart the game.
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    // Unscaled, so the button comes back even while the game's time stands still.
    Tween::After(this, 1, [this] { canvasGroup->interactable = canvasGroup->blocksRaycasts = true; }).Unscaled();
}

void ButtonABTest::EnableButtonValidate() {
    text->text = "VALIDATE";
    SUtil::EnableCG(canvasGroup);
    SUtil::EnableCG(buttonValidateABTest->canvasGroup);
    buttonValidateABTest->InitTextWithCurrentABTest();
}

void ButtonABTest::Validate() {
    const auto handler = Object::FindFirst<ABTestHandlerInterface>();
    if (!handler) return;
    handler->UpdateCohort();
    Reset();
    // Raised before the teardown, while the listeners in the scene still exist.
    onClickedButtonAbTestEvent->Raise();
    DestroyEverythingAndReload();
}

void ButtonABTest::DestroyEverythingAndReload() {
    // The names to keep are not consulted here: they protect only the roots that outlive scenes,
    // further down.
    std::ranges::for_each(Scenes::SceneRoots(), TearDown);
    Tween::KillAll();
    Time::SetScale(0);
    for (const Ref<Object>& root : Scenes::KeptRoots()) {
        if (!SurvivesReload(*root)) TearDown(root);
    }
    Scenes::Load(SceneNames::Advancer);
    Instantiate(Assets::Load<Object>("CANVAS UI LOADING PAGE"));
}
