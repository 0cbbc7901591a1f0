/*
 * Builds the loading page as a registered template, and a plain cover in the same sky colours that
 * can stand behind it at start-up. The page's component receives its parts, its settings and its
 * channels here. Page and cover meet only in the `loadingPageStartAnim` channel, which the page
 * holds and the cover listens to.
 */
#include "content/screens/LoadingScreen.h"

#include "content/FrameworkObjects.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "framework/components/SceneHelpers.h"
#include "interface/menu/UILoadingPage.h"
#include "interface/widgets/Effects.h"

using namespace Widgets;

namespace {

constexpr Color SkyTop = Color::Hex(0x3fa9ff);
constexpr Color SkyBottom = Color::Hex(0xc9f0ff);

Ref<Object> Logo(Parent parent) {
    const auto logo = Box(parent, "LOGO").At(0, 190);
    Sunburst(logo, 1250, Color::White.WithAlpha(0.8f)).At(0, -70);
    const auto climber = Icon(logo, "logo_arms", 760).At(0, -150);
    Icon(climber, "logo_climber", 420).At(0, 70);
    // The climber's icon is a child of the arms' icon, so one pulse moves both as a single
    // picture.
    climber.Add<Pulse>();
    Label(logo, "TARN", Theme::Hero.Sized(250).Colored(Theme::Gold)).At(0, 540).Tilt(4);
    Label(logo, "HOLLOW", Theme::Hero.Sized(200)).At(0, 345).Tilt(4);
    return logo.Root();
}

}  // namespace

LoadingScreen::LoadingScreen(const Kit& kit) : canvas(Object::CreateTemplate("CANVAS UI LOADING PAGE")) {
    // Uses the object's own name as the key, so the two can't drift apart.
    Assets::Register(canvas->name, canvas);
    // Sorted 50 above the start-up cover, so the page hides the cover as soon as it is up,
    // whichever of the two was made first.
    Canvas(canvas, FadeSortingOrder + 100);
    canvas->Add<DontDestroyMeOnLoad>();

    const auto group = Page(canvas, "Loading page");
    const Ref<UILoadingPage> page = group.Add<UILoadingPage>();
    page->CanvasGroup = group;
    page->background = Backdrop(group, SkyTop, SkyBottom);
    page->LOGO = Logo(group);
    page->fillImage = ProgressBar(group, {720, 64}).At(0, -480).fill;
    Label(group, "Draw your arms. Win the race.", Theme::Body.Sized(54)).At(0, -590);

    page->_currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    page->useLogo = kit.values.useLogo;
    page->useLoadingPage = kit.values.useLoadingPage;
    page->onLoadingPageStartAnim = kit.channels.loadingPageStartAnim;
    page->onLoadingPageFillAmountImageDone = kit.channels.loadingBarFull;
}

void AddStartupCover(const Kit& kit) {
    // Only the loading page can send it away.
    if (!kit.values.useLoadingPage->value) return;
    const auto canvas = Canvas(Object::Create("Start-up cover"), FadeSortingOrder + 50);
    canvas.Add<DontDestroyMeOnLoad>();
    canvas.Add<Ui::Group>();
    // Must have the page's colours, or the sky would visibly change when the page takes over.
    Backdrop(canvas, SkyTop, SkyBottom);
    const auto cover = canvas.Add<CanvasFixBlueBackgroundShopAtRun>();
    Listen(cover, kit.channels.loadingPageStartAnim, &CanvasFixBlueBackgroundShopAtRun::OnUILoadingAnimStart);
}
