/*
 * Assembles the reward modules under one wrapper and supplies the parts they share: pages, video
 * offers, a running sum of coins and an animated chest. AddRewardModules first fills the wrapper,
 * then lets each module build itself from a common site, and last adds the home buttons for the
 * free chest and the wheel. The helpers in Widgets work on a module in steps: FitModule gives it
 * data and a button hub, and the button helpers then add states to that hub.
 */
#include "content/meta/RewardModules.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/meta/ModuleParts.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/shop/ItemScreens.h"
#include "content/ui/Motion.h"
#include "economy/Shop/ShopButtons.h"
#include "economy/items/Currency.h"
#include "economy/items/ItemManager.h"
#include "engine/scene/AnimationClip.h"
#include "meta/FreeChest/FreeChestButton.h"
#include "meta/RewardModules/ResultViews.h"
#include "meta/WheelOfFortune/ButtonWOF.h"
#include "services/publisher/Buttons.h"

using namespace MorvekPackages::Tech;
using namespace Widgets;

namespace {

/// Over the shop and the quests.
constexpr int ModulesOrder = MenuOrder::Screens + 50;

// Holds the flag that the free chest button gets as its gameHasStarted. The wheel button gets the
// kit's shared value in that field instead, so the two do not follow the same flag.
struct ModuleAssets {
    Ref<GlobalBool> freeChestShown = NewAsset("FreeChestButtonShown");

    explicit ModuleAssets(const Kit&) {}
};

/// Adds up the coins that a module gives, and shows the sum.
class WinningsLabel : public Component {
public:
    // The part that is switched off and on. It has to be a child of the object with this
    // component: switching the component's own object would run OnEnable and clear the sum.
    Ref<Object> plate;
    Ref<Ui::Text> label;

    void OnItemCollected(int itemId, int, const std::string&, int amount, const std::string&) {
        // Anything that is not a currency, such as a skin, leaves the sum and the plate as they
        // are. Coins of 50 and then 30 show +50 and then +80.
        if (!Items::ItemManager::Instance()->GetItem(itemId).As<Items::Currency>()) return;
        total += amount;
        label->text = fmt::format("+{}", total);
        // Off and on again, so that it springs in anew.
        plate->SetActive(false);
        plate->SetActive(true);
    }

private:
    // Each time the object is enabled a new sum starts at 0, and the plate stays hidden until the
    // first coins arrive.
    void OnEnable() override {
        total = 0;
        plate->SetActive(false);
    }

    std::int64_t total = 0;
};

constexpr float HomeButtonSize = 150;

// The slot is a tenth taller than the button, 150 by 165, which leaves room for the caption at the
// bottom edge.
PieceOf<Ui::Frame> HomeSlot(Parent column, std::string name) {
    return Box(column, std::move(name), {HomeButtonSize, HomeButtonSize * 1.1f});
}

Piece<ButtonParts> CaptionedButton(Parent slot, std::string_view icon, std::string caption) {
    const auto button = IconButton(slot, icon, Theme::Secondary, HomeButtonSize);
    Label(button, std::move(caption), Theme::Hud.Sized(40), 190).At(Anchor::Bottom, 0, 8);
    Badge(button).Add<Pulse>()->growth = 0.15f;
    return button;
}

Ref<FreeChestButton> AddFreeChestButton(const ModuleSite& site) {
    const auto slot = HomeSlot(site.menu.homeLeft, "FreeChestButton");
    const auto button = CaptionedButton(slot, "chest", "FREE").Named("Free chest");
    // The component sits on the slot and its dock is the button below, so switching the dock off
    // does not disable the component.
    const auto entry = slot.Add<FreeChestButton>();
    entry->gameHasStarted = site.kit.Get<ModuleAssets>().freeChestShown;
    entry->HoursToReset = site.kit.Get<Prizes>().freeChest.cooldownHours;
    entry->canvasGroup = slot.Add<Ui::Group>();
    entry->buttonDock = button.Root();
    // Comes after the group and the dock are set, so that the button starts out hidden with its
    // parts in place.
    entry->HideButton();
    button->onClick.Bind(entry, &FreeChestButton::DisplayChest);
    return entry;
}

// The index is the wheel's place in the wrapper's module list, and a wrong one would point the
// button at another module.
Ref<ButtonWOF> AddWheelButton(const ModuleSite& site, int moduleIndex) {
    const auto slot = HomeSlot(site.menu.homeRight, "ButtonWOF");
    const auto entry = slot.Add<ButtonWOF>();
    entry->gameHasStarted = site.kit.values.gameHasStarted;
    entry->m_Button = CaptionedButton(slot, "wheel", "WHEEL").Named("Wheel");
    entry->m_IGButtonIndex = moduleIndex;
    entry->m_HoursDelay = site.kit.Get<Prizes>().wheel.cooldownHours;
    entry->m_Button->onClick.Bind(entry, &ButtonWOF::OnClick);
    return entry;
}

}  // namespace

void AddRewardModules(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget,
                      Ref<MorvekPackages::Tool::Shop::ButtonMetasVisibilityHandler> homeButtons) {
    const auto root = Box(menu.screens, "RVWrapper").Stretch();
    const Ref<RVWrapper> wrapper = root.Add<RVWrapper>();
    // Modules are drawn on a layer of their own that starts inactive; ModulePage puts their pages
    // on it.
    wrapper->canvas = SortedLayer(root, "Modules", ModulesOrder).Inactive().Root();
    // Not the whole home layer: its listeners must stay registered.
    wrapper->objectToToggle = {menu.homeLeft, menu.homeRight};
    wrapper->CoinParent = Box(root, "Coin source");
    wrapper->CoinDestination = coinTarget;

    // The wrapper's canvas and both coin ends must be set by now: ModulePage and FitModule read
    // them through the site while the modules are being built.
    const ModuleSite site{kit, menu, wrapper};
    // A braced list is evaluated from left to right, so the modules are built in this order. The
    // wheel comes last, at index 2 of 3, and the size minus one below depends on that.
    wrapper->rvModules = {AddChestRoom(site), AddFreeChest(site), AddWheel(site)};
    homeButtons->freeChestButton = AddFreeChestButton(site);
    homeButtons->buttonWOF = AddWheelButton(site, static_cast<int>(wrapper->rvModules.size()) - 1);
}

namespace Widgets {

PieceOf<Ui::Group> ModulePage(const ModuleSite& site, std::string name, Color top, Color bottom) {
    const auto page = Page(site.wrapper->canvas, std::move(name)).Inactive();
    Backdrop(page, top, bottom);
    return page;
}

// Has to run before AddHubState and AddVideoOffer, which push their states into the hub that is
// created here. The draw's data and overrides are shared by reference with the prizes.
void FitModule(const ModuleSite& site, RVModule& module, const Prizes::Draw& prizes) {
    module.data = prizes.data;
    module.overrides = prizes.overrides;
    module.itemClaimer = AddItemClaimer(site.menu);
    module.itemAnimation = site.kit.Get<RewardParticles>().burst;
    module.animationSource = site.wrapper->CoinParent->Owner();
    module.animationDestination = site.wrapper->CoinDestination->Owner();
    module.buttonHub = module.Owner().Add<Buttons::ButtonHub>();
}

void ShowWhileIdle(Parent part, Ref<RVModule> module) {
    // The listener goes on the module's object and not on the part, because it must keep running
    // while the part is hidden.
    const auto listener = module->Owner().Add<RVModuleListener>();
    listener->module = module;
    listener->displayPairs = {{part.object, RVModuleState::Idle}};
}

// Registers the buttons as one named state of the hub. They start inactive, and each gets a PopIn
// for the moment it is shown.
void AddHubState(RVModule& module, std::string name, const std::vector<Ref<Ui::Button>>& buttons) {
    Buttons::State state{std::move(name)};
    for (const Ref<Ui::Button>& button : buttons) {
        Object& object = button->Owner();
        object.SetActive(false);
        object.Add<PopIn>();
        // A button that already has a handler keeps it. AddVideoOffer relies on this: it adds
        // ButtonRV before it calls here, and a standard handler is added only where none is found.
        Ref<Buttons::ButtonHandler> handler = object.Get<Buttons::ButtonHandler>();
        if (!handler) handler = object.Add<Buttons::ButtonStandard>();
        handler->button = button;
        state.buttonHandlers.push_back(handler);
    }
    module.buttonHub->states.push_back(std::move(state));
}

// The returned decline button has no click action yet; the caller has to bind one. It stands 130
// below the video button, so y = -500 puts it at -630, and outside the dock, so it does not pulse
// along.
Ref<Ui::Button> AddVideoOffer(Parent stage, Ref<RVModule> module, std::string text, float y) {
    const auto dock = Box(stage, "Video dock").At(0, y);
    dock.Add<Pulse>();
    module->Owner().Add<RVRoutineRefresher>()->RVDock = dock.Root();

    const auto video = VideoButton(dock, std::move(text), {600, 150}).Named("Video");
    video.Add<Buttons::ButtonRV>()->OnRVEnded.Bind(module, &RVModule::RVCompleted);
    const auto decline = TextButton(stage, "No thanks", Theme::Hud.Sized(50)).At(0, y - 130);
    AddHubState(*module, RVModule::VideoState, {video, decline});
    return decline;
}

PieceOf<Ui::Frame> Winnings(Parent stage, Ref<RVModule> module) {
    const auto root = Box(stage, "Winnings");
    const auto plate = Row(root, 20);
    plate.Add<PopIn>();
    Icon(plate, "coin", 140);

    // The label component goes on the root while the plate is a child, so that hiding the plate
    // between two sums does not reset the total.
    const auto winnings = root.Add<WinningsLabel>();
    winnings->plate = plate.Root();
    winnings->label = Label(plate, "", Theme::Hero.Colored(Theme::Gold));
    module->itemCollected.Bind(winnings, &WinningsLabel::OnItemCollected);
    return root;
}

// The body's origin lies at the chest's feet, and each layer is raised by the same distance to
// bring it back to the middle. With a size of 400 the body sits at -168 and its layers at +168.
// Squashing and tilting the body thus keeps the feet on the ground.
Piece<ChestParts> ChestPicture(Parent parent, std::string_view look, float size) {
    /// The pictures share one square, and the chest stands this far below its middle.
    const float feet = size * 0.42f;
    const auto layer = [&](Parent on, std::string_view part) {
        return Icon(on, fmt::format("chest/{}_{}", look, part), size).At(0, feet).Root();
    };

    ChestParts chest{Box(parent, "Picture", Vec2(size))};
    Shape(chest, Vec2(0.88f, 0.13f) * size, Theme::Ink.WithAlpha(0.4f)).At(0, -feet)->softness = size * 0.05f;
    chest.light = Sunburst(chest, size * 1.7f).Inactive().Root();
    chest.body = Box(chest, "Body").At(0, -feet).Root();
    chest.inside = layer(chest.body, "inside");
    chest.inside->SetActive(false);
    layer(chest.body, "box");
    chest.lid = layer(chest.body, "lid");
    return Piece(chest);
}

// Sets the properties that Shake and Burst change back at time 0, except for the scales of the
// inside and the light, which Burst keys itself before they matter.
AnimationClip& ChestParts::Rest(AnimationClip& clip) const {
    return clip.Active(light, {{0, false}})
        .Active(inside, {{0, false}})
        .Active(lid, {{0, true}})
        .Scale(lid, {{0, Vec3(1)}})
        .Scale(body, {{0, Vec3(1)}})
        .Euler(body, {{0, Vec3(0)}});
}

// A swing of 6, -6 and 3 degrees that dies out at 0.44 seconds. It ends in the pose it started
// from, so another movement can follow without a jump.
AnimationClip& ChestParts::Shake(AnimationClip& clip) const {
    return clip
        .Euler(body, {{0, Vec3(0)}, {0.08f, {0, 0, 6}}, {0.2f, {0, 0, -6}}, {0.32f, {0, 0, 3}}, {0.44f, Vec3(0)}})
        .Scale(body, {{0, Vec3(1)}, {0.14f, {0.97f, 1.08f, 1}}, {0.44f, Vec3(1)}});
}

// With at = 1 the body is squashed at 1, the lid gives way to the inside at 1.06, the body
// stretches at 1.1 and all settles at 1.3. Keep at above 0, since the body and lid tracks have a
// resting key at 0 that must come first.
AnimationClip& ChestParts::Burst(AnimationClip& clip, float at) const {
    const float swung = at + 0.06f, settled = at + 0.3f;
    return clip.Scale(body, {{0, Vec3(1)}, {at, {1.14f, 0.78f, 1}}, {at + 0.1f, {0.92f, 1.14f, 1}}, {settled, Vec3(1)}})
        .Scale(lid, {{at, Vec3(1)}, {swung, {1, 0.2f, 1}}})
        .Active(lid, {{0, true}, {swung, false}})
        .Active(inside, {{0, false}, {swung, true}})
        .Scale(inside, {{swung, {1, 0.3f, 1}}, {settled, Vec3(1), Ease::OutBack}})
        .Active(light, {{0, false}, {swung, true}})
        .UniformScale(light, {{swung, 0.2f}, {settled, 1, Ease::OutCubic}});
}

}  // namespace Widgets
