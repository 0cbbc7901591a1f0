/*
 * Runs the hidden panel and the tap counter that reveals its launcher. The first panel to wake
 * becomes `Instance` and stays across scenes, holding the chosen values while each race brings a
 * `CreativeTest` of its own. Controls store a value and pass it on in one step, and `ApplyValues`
 * sends the whole set again when the panel opens, a race starts or `Reset` is called. Level and
 * experiment buttons act on the game itself, by ending the level in hand.
 */
#include "devtools/CreativeTestCanvas.h"

#include <fmt/core.h>

#include "devtools/DebugDisplays.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/util/SUtil.h"
#include "interface/menu/MenuManager.h"
#include "interface/rewards/UICollectOfflineEarningsContainer.h"
#include "interface/widgets/Effects.h"
#include "race/flow/GameManager.h"
#include "services/abtest/QvABTests.h"

using Quorvane::Tarnhollow::GameManager;

namespace {

constexpr float DelayAfterLevelStart = 0.3f;

// Goes through the race's own reference, which reaches the object while it is still inactive.
void ActivateTarget() {
    const Ref<GameManager> race = GameManager::instance;
    if (race && race->_creativeTest) race->_creativeTest->Owner().SetActive(true);
}

// Switches the interface camera's object, so the menus themselves are left as they are.
void SetInterfaceVisible(bool visible) {
    if (const auto menus = Object::FindFirst<MenuManager>()) menus->UI_CAM->Owner().SetActive(visible);
}

/// False when no level is loaded.
bool LoseLevel() {
    const auto manager = Object::FindFirst<IGameManager>();
    if (!manager) return false;
    // `OnGameOver` then finds the level marked as started, even if the player had not begun it.
    manager->set_gameHasStarted(true);
    manager->OnGameOver("");
    return true;
}

// Six digits without alpha or a leading #, so 255, 128, 0 becomes FF8000. `ChangeColor` puts the #
// back before it parses.
std::string ToHex(Color color) {
    const Pixel bytes = Pixel::From(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace

void CreativeTestCanvas::OnWake() {
    // A later copy stops here with nothing set up, which is why `OnEnable` and
    // `OnGameManagerStarted` also compare with `Instance`.
    if (Instance) return;
    Instance = this;
    topColor = topColorSaved = _colorBackgroundTop->value;
    bottomColor = bottomColorSaved = _colorBackgroundBottom->value;
    canvasGroup = Owner().GetInChildren<Ui::Group>();
    // `Show` needs the colours and the group, so both are set above it.
    Show();

    Owner().KeepAcrossScenes();
    Scenes::sceneLoaded.Subscribe(this, &ActivateTarget);
    Scenes::activeSceneChanged.Subscribe(this, &ActivateTarget);
    // Covers the scene that is already open, for which neither event may come again.
    ActivateTarget();
}

void CreativeTestCanvas::OnEnable() {
    if (Instance != this) return;
    ShowLevel(_currentLevel->currentLevel());
    ShowUIs();
}

void CreativeTestCanvas::OnGameManagerStarted() {
    if (Instance != this) return;
    // Unscaled, so the delay also runs out while game time is stopped. The new race gets the
    // stored values and the panel closes.
    Tween::After(this, DelayAfterLevelStart, [this] {
        Init();
        Exit();
        ActivateTarget();
    }).Unscaled();
}

void CreativeTestCanvas::Show() {
    Init();
    SUtil::EnableCG(canvasGroup);
}

// Only the group is disabled. The object stays active and goes on following scene changes.
void CreativeTestCanvas::Exit() { SUtil::DisableCG(canvasGroup); }

void CreativeTestCanvas::ShowUIs() {
    Init();
    SetInterfaceVisible(true);
}

void CreativeTestCanvas::HideUIs() { SetInterfaceVisible(false); }

// Looked up afresh for each use, since a reference from the last scene would be out of date.
bool CreativeTestCanvas::CheckCreativeTest() {
    creativeTest = Object::FindFirst<CreativeTest>();
    return static_cast<bool>(creativeTest);
}

void CreativeTestCanvas::ApplyValues() {
    if (CheckCreativeTest()) creativeTest->ChangeBackGroundGradient(topColor, bottomColor);
    // Set silently, so that filling in a field isn't taken for typing and sent back through
    // `ChangeColor`.
    topColorField->SetValueSilently(ToHex(topColor));
    bottomColorField->SetValueSilently(ToHex(bottomColor));

    // These calls hand each stored value to its own setter, which leaves it unchanged and passes
    // it to the race.
    OnDrawingPlaneChangeXScale(planeScaleX);
    OnDrawingPlaneChangeYScale(planeScaleY);
    OnDrawingPlaneChangeXPos(planePosX);
    OnDrawingPlaneChangeYPos(planePosY);
    ShowPlayerTrackPoint(showPlayerTrackPoint);
    ShowThumbTrackPoint(showThumTrackPoint);
    HideFog(hideFog);
}

void CreativeTestCanvas::Init() {
    ApplyValues();
    if (const auto photo = Object::FindFirst<CanvasTakePhoto>()) photo->Init();
    if (const auto zoom = Object::FindFirst<CreativeTestCamera>()) zoom->Init();
}

void CreativeTestCanvas::Reset() {
    // Written directly, because the setters store nothing when no `CreativeTest` is active.
    planeScaleX = planeScaleY = planePosX = planePosY = 0.5f;
    showPlayerTrackPoint = showThumTrackPoint = hideFog = false;
    topColor = topColorSaved;
    bottomColor = bottomColorSaved;
    ApplyValues();
    for (const auto& slider : {drawingPlaneXScale, drawingPlaneYScale, drawingPlaneXPos, drawingPlaneYPos}) {
        slider->SetNormalizedValue(0.5f);
    }
    if (const auto zoom = Object::FindFirst<CreativeTestCamera>()) zoom->Reset();
    if (const auto photo = Object::FindFirst<CanvasTakePhoto>()) photo->Reset();
    // Raised last, so listeners find every value already back at its default.
    onReset.Raise();
}

void CreativeTestCanvas::ChangeColor(Color& stored, std::string text) {
    if (!CheckCreativeTest()) return;
    std::erase(text, '#');
    // Text that can't be parsed, such as a half-typed code, gives white. `stored` is one of the
    // two gradient colours, so the next line already uses the new value.
    stored = Color::Parse("#" + text).value_or(Color::White);
    creativeTest->ChangeBackGroundGradient(topColor, bottomColor);
    // The fog choice is applied again after the gradient, in the same order as in `ApplyValues`.
    HideFog(hideFog);
}

void CreativeTestCanvas::ShowLevel(double level) {
    // The level comes in as a double so that one step past the largest int can't overflow before
    // it is capped. One step below level 1 stays at 1.
    currentLevel = std::max(Math::SaturateToInt(level), 1);
    textLevel->text = std::to_string(currentLevel);
}

void CreativeTestCanvas::OnClickedApplyLevel() {
    // Stored before the loss, so whatever runs on game over already reads the chosen level.
    _currentLevel->set_currentLevel(currentLevel);
    LoseLevel();
}

void CreativeTestCanvas::OnUnlockAllSkinsClicked() { SkinCheatButton::OnUnlockAllSkinsClicked(); }
void CreativeTestCanvas::OnLockAllSkinsClicked() { SkinCheatButton::OnLockAllSkinsClicked(); }
void CreativeTestCanvas::OnClickedAdd1Hour() { UICollectOfflineEarningsContainer::Add1Hour(); }

void CreativeTestCanvas::ActiavteAllABTests() {
    for (const Ref<GlobalBool>& flag : QvABTests::instance()->RunningABTests) flag->value = true;
    // Without a level to end, the flags are set but the scene isn't reloaded.
    if (LoseLevel()) Scenes::Load(Scenes::ActiveIndex());
}

void ButtonTestAppUAMorvek::ActivateTestAppObjects() {
    if (CreativeTestCanvas::Instance) {
        CreativeTestCanvas::Instance->Show();
    } else {
        // A new panel needs no call to `Show`, since its `OnWake` makes one.
        Instantiate(Assets::Load<Object>(CreativeTestCanvas::TemplateName));
    }
}

void ButtonEventHandler::OnWake() {
    Owner().GetInChildren<Ui::Button>()->onClick.Subscribe(this, &ButtonEventHandler::OnClicked);
    // The taps must all fall within one visit of one scene.
    Scenes::sceneLoaded.Subscribe(this, &ButtonEventHandler::ResetCounter);
    Scenes::sceneUnloaded.Subscribe(this, &ButtonEventHandler::ResetCounter);
    Scenes::activeSceneChanged.Subscribe(this, &ButtonEventHandler::ResetCounter);
}

// Losing focus arrives here as a pause, so leaving the app in either way starts the count again.
void ButtonEventHandler::OnPause(bool paused) {
    if (paused) ResetCounter();
}

void ButtonEventHandler::OnClicked() {
    // If `HiddenTaps` were 10, the eleventh tap would be the first to get past this line. Further
    // taps only repeat the same settings.
    if (++touchCount <= HiddenTaps) return;
    buttonTestAppUAMorvek->Owner().SetActive(true);
    Preferences::SetInt(CreativeTestCanvas::TemplateName, 1);
    // Saved at once, so the setting doesn't depend on the app closing normally.
    Preferences::Save();
}
