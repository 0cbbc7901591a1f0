/*
 * Puts together the canvas that lies over the levels: a camera of its own, a manager that the
 * shared channels drive, and sorted layers from the HUD up to the counters. AddMenuCanvas fills a
 * MenuCanvas step by step, and the builders of the separate screens read from it what earlier
 * steps have put there, so the order of its calls matters. Tips, toasts and praise are added last.
 */
#include "content/screens/MenuCanvas.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "engine/render/Camera.h"
#include "framework/components/SceneHelpers.h"
#include "framework/util/Layers.h"
#include "interface/menu/MenuManager.h"
#include "race/effects/TextScoreInGame.h"
#include "services/popups/TipsEff.h"

using namespace Widgets;

namespace {

/// Behind every other camera, so that none of them sees what stands among the menus.
constexpr float CameraZ = -800;
constexpr float WorldUnitsPerCanvasUnit = 0.01f;

// Templates that are found by name or through the settings, and the switch between cameras.
// Building it also writes the floating score text into the shared menu settings, so fetching it
// has an effect beyond the value returned.
struct MenuAssets {
    Ref<GlobalBool> useSceneCamera = NewAsset("UseSceneCamInsteadOfUICam");

    explicit MenuAssets(const Kit& kit) {
        const Ref<Object> holder = Object::CreateTemplate("Menu templates");
        Assets::Register("UIPanel/TipsPanel", Tip(holder).Root());

        const auto points = Box(holder, "Points");
        const Ref<ITextScoreInGame> floating = points.Add<ITextScoreInGame>();
        floating->text = Label(points, "", Theme::Title.Colored(Theme::Gold));
        floating->isUI = true;
        floating->colorScore = Theme::Gold;
        kit.Get<GameSettings>()._MenuManagerSettings->textScoreInGameUiPrefab = floating;
    }
};

Ref<Camera> AddCamera() {
    const Ref<Object> object = Object::Create("UICamera");
    object->SetPosition({0, 0, CameraZ});
    object->Add<DontDestroyMeOnLoad>();
    const Ref<Camera> camera = object->Add<Camera>();
    camera->orthographic = true;
    // An orthographic size is half the height in view, hence the division by 2 before the change
    // to world units. A reference height of 2000, for example, would give 10.
    camera->orthographicSize = Ui::ReferenceSize.y / 2 * WorldUnitsPerCanvasUnit;
    camera->depth = 10;
    // Clears depth alone, so the menus are drawn over the picture that earlier cameras have left.
    camera->clear = Camera::Clear::Depth;
    camera->cullingMask = Layers::UI.Mask() | Layers::UIObject3D.Mask();
    // Reaches 40 units from z = -800, far short of z = 0.
    camera->farClip = 40;
    camera->shadowDistance = 0;
    return camera;
}

// `type_identity_t` keeps the method out of the deduction, so the argument types come from the
// channel alone. That picks the right overload where a name has several, as IncrementProgression
// and ForceProgression do.
template <class... Args>
void Forward(const MenuCanvas& menu, const Ref<IQvGameEvent<Args...>>& channel,
             std::type_identity_t<void (IMenuManager::*)(Args...)> method) {
    Listen(menu.manager, channel, method);
}

void AddManager(const Kit& kit, MenuCanvas& menu) {
    // Stored in the menu at once, because Forward listens through `menu.manager`.
    IMenuManager& manager = *(menu.manager = menu.root->Add<MenuManager>());
    manager.settings = kit.Get<GameSettings>()._MenuManagerSettings;
    manager.isOldDevice = kit.values.isOldDevice;
    manager.score = kit.values.score;
    manager.bestScore = kit.values.bestScore;
    manager.textScorePosition = kit.values.textScorePosition;
    manager.uiCam = kit.values.uiCamera;
    manager.useSceneCamInsteadOfUICam = kit.Get<MenuAssets>().useSceneCamera;
    manager.UI_CAM = menu.camera;
    // Needs the camera, which AddMenuCanvas makes before it calls this.
    manager.canvas = Canvas(menu.root, 0, menu.camera);
    manager.menuManagerCanvasGroup = menu.root->Add<Ui::Group>();

    const SharedChannels& channels = kit.channels;
    Forward(menu, channels.managerStarted, &IMenuManager::OnGameManagerStarted);
    Forward(menu, channels.gameHasStarted, &IMenuManager::OnGameStarted);
    Forward(menu, channels.levelCompleted, &IMenuManager::OnLevelCompleted);
    Forward(menu, channels.addPoint, &IMenuManager::OnAddPoint);
    Forward(menu, channels.initMenuManager, &IMenuManager::Init);
    Forward(menu, channels.incrementProgression, &IMenuManager::IncrementProgression);
    Forward(menu, channels.incrementProgressionBool, &IMenuManager::IncrementProgression);
    Forward(menu, channels.incrementProgressionFloat, &IMenuManager::IncrementProgression);
    Forward(menu, channels.forceProgression, &IMenuManager::ForceProgression);
    Forward(menu, channels.forceProgressionInt, &IMenuManager::ForceProgression);
}

void AddMessages(const MenuCanvas& menu) {
    // One below the results gives 59: praise shows over the home layer at 40 and goes under an end
    // panel at 60.
    const auto praise = SortedLayer(menu.root, "Congratulations", MenuOrder::Results - 1);
    // A deep orange in a dark edge stands out on the sky, a cloud and a door alike, even as it fades.
    const auto style = Theme::Hero.Sized(104).Colored(Theme::Prize.edge);
    menu.manager->textComboCount = Label(praise, "", style, 820).At(Anchor::Top, 0, -365).Tilt(4);

    // A canvas of its own lifts the tip to 450, over the prompts at 400, although it hangs
    // directly on the root.
    const Ref<Ui::Canvas> tip = Tip(menu.root).At(0, 140).Add<Ui::Canvas>();
    tip->overrideSorting = true;
    tip->sortingOrder = MenuOrder::Tips;

    const auto toasts = SortedLayer(menu.root, "Toasts", MenuOrder::Tips);
    // Renamed so that it doesn't share the name of the tip above.
    toasts.Add<ToastPanel>()->Toast = Tip(toasts).Named("Toast").Root();
}

}  // namespace

MenuCanvas AddMenuCanvas(const Kit& kit) {
    MenuCanvas menu{.root = Object::Create("MenuManager"), .camera = AddCamera()};
    // Comes before the layers, since it makes the root the canvas that they hang in.
    AddManager(kit, menu);

    menu.hud = SortedLayer(menu.root, "Hud", MenuOrder::Hud).Root();
    menu.home = SortedLayer(menu.root, "Home", MenuOrder::Home).Root();
    menu.results = SortedLayer(menu.root, "Results", MenuOrder::Results).Root();
    menu.screens = SortedLayer(menu.root, "Screens", MenuOrder::Screens).Root();
    menu.popups = SortedLayer(menu.root, "Popups", MenuOrder::Popups).Root();
    menu.counters = SortedLayer(menu.root, "Counters", MenuOrder::Counters).Root();

    // From here on the builders read the layers, so all of those must exist by now. The menu is a
    // local that is returned by value: a listener has to capture the references it needs, and not
    // the menu.
    AddHomeScreen(kit, menu);
    AddRaceFixtures(kit, menu);
    AddResultScreens(kit, menu);
    AddPrompts(menu);
    AddMessages(menu);
    return menu;
}
