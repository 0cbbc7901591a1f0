/*
 * Builds the hidden test panel, the home-screen buttons that lead to it and to the cohort
 * switcher, and the object the panel's tracking tools work on in the race. The TestTools
 * constructor makes the panel as a template and registers it by name, so that the launcher can
 * load it later. Its buttons, sliders and toggles are bound straight to methods of
 * CreativeTestCanvas, and controls the panel keeps no reference to are put back through its
 * onReset event.
 */
#include "content/screens/TestTools.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/ui/Widgets.h"
#include "devtools/ButtonABTest.h"
#include "devtools/CreativeTestCanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "race/flow/GameManager.h"

using namespace Widgets;

namespace {

using Panel = CreativeTestCanvas;

constexpr int PanelOrder = 480;
constexpr Theme::TextStyle Words = Theme::Body.Sized(40);
// Three to a row: 3 x 290 plus two gaps of 16 is 902, which fits the card's width of 1000.
constexpr Vec2 Third{290, 96};

// For methods without arguments; sliders, toggles and text fields pass a value and are bound where
// they are made.
Ref<Ui::Button> Action(Parent row, const char* words, const Ref<Panel>& panel, void (Panel::*action)(),
                       Theme::Tone tone = Theme::Secondary, Vec2 size = Third) {
    const auto button = Button(row, words, tone, size);
    button->onClick.Bind(panel, action);
    return button;
}

// Both parts are placed by their middle in a row 900 wide: the label covers -440 to -160 and the
// slider -130 to 430, which leaves 30 between them. The slider takes the label's words as its
// name.
Ref<Ui::Slider> LabelledSlider(Parent column, const char* words) {
    const auto row = Box(column, words, {900, 56});
    Label(row, words, Words, 280).At(-300, 0);
    return Slider(row, 560).At(150, 0).Named(words);
}

// The first row is fitted to the same width as the others: 140 + 200 + 140 + 370 and three gaps of
// 16 make 898.
void AddActions(Parent column, const Ref<Panel>& panel) {
    const auto level = Row(column, 16);
    Action(level, "-", panel, &Panel::OnClickedPreviousLevel, Theme::Secondary, {140, 96});
    // The 1 is a first text only; the panel holds the label so that it can show the chosen level.
    panel->textLevel = Label(level, "1", Theme::Heading, 200);
    Action(level, "+", panel, &Panel::OnClickedNextLevel, Theme::Secondary, {140, 96});
    Action(level, "APPLY LEVEL", panel, &Panel::OnClickedApplyLevel, Theme::Main, {370, 96});

    const auto cheats = Row(column, 16);
    Action(cheats, "ALL SKINS", panel, &Panel::OnUnlockAllSkinsClicked);
    Action(cheats, "NO SKINS", panel, &Panel::OnLockAllSkinsClicked);
    Action(cheats, "+1 HOUR", panel, &Panel::OnClickedAdd1Hour);

    const auto view = Row(column, 16);
    Action(view, "ALL A/B", panel, &Panel::ActiavteAllABTests);
    Action(view, "HIDE UI", panel, &Panel::OnClickedButtonHideUI);
    Action(view, "SHOW UI", panel, &Panel::ShowUIs);
}

void AddSliders(Parent column, const Ref<Panel>& panel) {
    // Makes a slider, binds its changes to the given method and returns it, since the panel keeps
    // these four in fields.
    const auto plane = [&](const char* words, void (Panel::*change)(float)) {
        const Ref<Ui::Slider> slider = LabelledSlider(column, words);
        slider->onValueChanged.Bind(panel, change);
        return slider;
    };
    panel->drawingPlaneXScale = plane("Panel width", &Panel::OnDrawingPlaneChangeXScale);
    panel->drawingPlaneYScale = plane("Panel height", &Panel::OnDrawingPlaneChangeYScale);
    panel->drawingPlaneXPos = plane("Panel across", &Panel::OnDrawingPlaneChangeXPos);
    panel->drawingPlaneYPos = plane("Panel up", &Panel::OnDrawingPlaneChangeYPos);

    const Ref<Ui::Slider> zoom = LabelledSlider(column, "Camera zoom");
    // Zoom is handled by a component of its own on the panel's object, not by the panel.
    zoom->onValueChanged.Bind(panel->Owner().Add<CreativeTestCamera>(), &CreativeTestCamera::ChangeCameraZoom);
    // The panel has no field for this slider, so its reset value travels with the binding: raising
    // onReset calls SetValue(0.5).
    panel->onReset.Bind(zoom, &Ui::Slider::SetValue, 0.5f);
}

void AddLooks(Parent column, const Ref<Panel>& panel) {
    const auto toggles = Row(column, 10);
    // The three methods share one signature, which the braced list needs for its pairs to have a
    // single type. A toggle whose method takes something else cannot join this loop.
    for (const auto& [words, change] :
         {std::pair{"Player", &Panel::ShowPlayerTrackPoint}, std::pair{"Thumb", &Panel::ShowThumbTrackPoint},
          std::pair{"No fog", &Panel::HideFog}}) {
        const Ref<Ui::Toggle> toggle = Checkbox(toggles, words, 290, Words);
        toggle->onValueChanged.Bind(panel, change);
        // Reset clears each box, including No fog, so the fog is meant to be on by default.
        panel->onReset.Bind(toggle, &Ui::Toggle::SetOn, false);
    }

    const auto colours = Row(column, 16);
    Label(colours, "Sky colours", Words, 280);
    panel->topColorField = TextInput(colours, 290).Named("Top colour");
    // Bound to the end of editing and not to each keystroke, so a half-typed colour is not
    // applied.
    panel->topColorField->onEndEdit.Bind(panel, &Panel::ChangeTopColorGradient);
    panel->bottomColorField = TextInput(colours, 290).Named("Bottom colour");
    panel->bottomColorField->onEndEdit.Bind(panel, &Panel::ChangeBottomColorGradient);
}

}  // namespace

// The panel is built once as a template. Object and registration use the same name, taken from
// Panel::TemplateName, so a lookup by that constant finds it.
TestTools::TestTools(const Kit& kit) : cohortValidated(NewAsset("CohortValidated")) {
    const Ref<Object> root = Object::CreateTemplate(std::string(Panel::TemplateName));
    Assets::Register(root->name, root);
    Canvas(root, PanelOrder);

    const Ref<Panel> panel = root->Add<Panel>();
    // The panel works on the kit's own colour and level values, shared with the rest of the game,
    // so a change made here is seen wherever they are read.
    panel->_colorBackgroundTop = kit.values.colorBackgroundTop;
    panel->_colorBackgroundBottom = kit.values.colorBackgroundBottom;
    panel->_currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    Listen(panel, kit.channels.managerStarted, &Panel::OnGameManagerStarted);

    const auto card = Card(Page(root, "Controls"), {1000, 1180}).Dock(Anchor::Top, 0, -Theme::Margin);
    const auto column = Column(card, 20);
    AddActions(column, panel);
    AddSliders(column, panel);
    AddLooks(column, panel);
    const auto last = Row(column, 16);
    Action(last, "RESET", panel, &Panel::Reset, Theme::Danger);
    Action(last, "EXIT", panel, &Panel::Exit, Theme::Main);

    // Hiding the interface takes the launcher with it, so the way back is a corner of the panel's own canvas.
    const auto corner = Box(root, "Reopen test panel", Vec2(120)).Dock(Anchor::BottomLeft);
    corner.Add<Ui::Button>()->onClick.Bind(panel, &Panel::Show);
}

// Two columns with their middles 160 either side of the centre, so buttons 300 wide leave a gap of
// 20. In each, the tapped area lies at -470 and what it leads to at -680; with a height of 130
// that keeps 80 between them.
void AddHiddenTestButtons(const Kit& kit, const MenuCanvas& menu) {
    constexpr Vec2 Size{300, 130};
    constexpr float Across = 160, Hidden = -470, Revealed = -680;

    // Starts inactive. The area below it holds a reference to its opener, which is the link by
    // which it gets revealed.
    const auto launcher =
        Button(menu.home, "TEST APP", Theme::Prize, Size).At(Anchor::Top, -Across, Revealed).Inactive();
    const auto opener = launcher.Add<ButtonTestAppUAMorvek>();
    launcher->onClick.Bind(opener, &ButtonTestAppUAMorvek::OnClickedButtonTestAppMorvek);
    // An unlabelled area that takes taps; ButtonEventHandler on it is tied to the launcher's
    // component.
    const auto counter = Box(menu.home, "Hidden test panel", Size).At(Anchor::Top, -Across, Hidden);
    counter.Add<Ui::Button>();
    counter.Add<ButtonEventHandler>()->buttonTestAppUAMorvek = opener;

    // Made before the switcher, which needs the picker. Both cohort buttons stay active, unlike
    // the launcher, and get a group and an empty label for their components to work with.
    const auto picking =
        Button(menu.home, "", Theme::Secondary, Size).At(Anchor::Top, Across, Revealed).Named("Cohort");
    const auto picker = picking.Add<ButtonValidateABTest>();
    picker->canvasGroup = picking.Add<Ui::Group>();
    picker->text = picking.label;
    picker->COHORT = kit.values.cohort;
    picking->onClick.Bind(picker, &ButtonValidateABTest::OnClicked);

    const auto arming =
        Button(menu.home, "", Theme::Danger, Size).At(Anchor::Top, Across, Hidden).Named("Hidden switcher");
    const auto switcher = arming.Add<ButtonABTest>();
    switcher->canvasGroup = arming.Add<Ui::Group>();
    switcher->text = arming.label;
    switcher->buttonValidateABTest = picker;
    switcher->onClickedButtonAbTestEvent = kit.Get<TestTools>().cohortValidated;
    arming->onClick.Bind(switcher, &ButtonABTest::OnClicked);
    // These two are attached to the menu's root instead of the button's own object, so the
    // listening is not bound to the button.
    ListenOn(menu.root, switcher, kit.channels.gameHasStarted, &ButtonABTest::OnGameStarted);
    ListenOn(menu.root, switcher, kit.channels.managerStarted, &ButtonABTest::OnGameManagerStarted);
}

// Copies references out of the race as they are now, so its backgrounds, line extrusion and
// smoothLookAt must be set before the call. The last is followed at once to find the camera on its
// object.
void AddCreativeTestTarget(Quorvane::Tarnhollow::GameManager& race) {
    const auto canvas = Canvas(Object::Create("CreativeTest"));
    const auto target = race._creativeTest = canvas.Add<CreativeTest>();
    target->canvasBackground = race.canvasBackgrounds;
    target->lindeDrawingExtrusion = race.lineDrawingExtrusion;
    target->playerTrackingPoint = Box(canvas, "Player marker").Root();
    // A child of the marker, so it moves along with it.
    target->playerWebCamSnapShot = Box(target->playerTrackingPoint, "Snapshot").Root();
    target->cam = race.smoothLookAt->Owner().Get<Camera>();
    target->updatePlayerTracking = true;
}
