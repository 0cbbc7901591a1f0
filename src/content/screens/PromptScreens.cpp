/*
 * Builds three popups that start inactive: the terms notice, the star rating and the question
 * before quitting. Each comes from `Prompt`, which gives it a canvas and a place in the stack, and
 * then gets a component whose methods its buttons call. The rating also gets a looping animation
 * over its row of stars.
 */
#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "engine/scene/Animator.h"
#include "interface/widgets/ButtonAnimations.h"
#include "services/popups/Prompts.h"

using namespace Widgets;

namespace {

constexpr int StarCount = 5;

/// An inactive popup over all the other screens.
Piece<PopupParts> Prompt(Parent parent, std::string name, std::string title, Vec2 size, Closable closable, int order) {
    const auto popup = Popup(parent, std::move(title), size, closable).Named(std::move(name)).Inactive();
    const auto canvas = popup.Add<Ui::Canvas>();
    canvas->overrideSorting = true;
    // The rating passes 0, the notice 1 and the quit question 2, so the quit question lies on top
    // whatever its parent is.
    canvas->sortingOrder = MenuOrder::Prompts + order;
    return popup;
}

void AddNotice(const MenuCanvas& menu) {
    const auto popup = Prompt(menu.root, "NoticePanel", "WELCOME!", {900, 1180}, Closable::No, 1);
    const auto notice = popup.Add<NoticePanel>();
    Sunburst(popup.card, 460).At(0, 330);
    Icon(popup.card, "logo_climber", 260).At(0, 330);
    Paragraph(popup.card, "Before you play, please read and accept our Terms of Service and Privacy Policy.",
              {740, 200})
        .At(0, 60);

    const auto link = [&](std::string text, float x, void (NoticePanel::*open)()) {
        const auto button = Button(popup.card, std::move(text), Theme::Secondary, {384, 100}).At(x, -130);
        button->onClick.Bind(notice, open);
        button->greyWhenLocked = false;
        button.Add<Quorvane::Internal::ButtonAnimation>();
    };
    link("Terms of Service", -202, &NoticePanel::onTermsClick);
    link("Privacy Policy", 202, &NoticePanel::onPrivacyClick);

    Button(popup.card, "ACCEPT").At(Anchor::Bottom, 0, 260)->onClick.Bind(notice, &NoticePanel::onAcceptClick);
    const auto exit = TextButton(popup.card, "Exit", Theme::Body.Colored(Theme::SoftInk)).At(Anchor::Bottom, 0, 100);
    exit->onClick.Bind(notice, &NoticePanel::onExitBtnClick);
}

/// The stars light up and bounce, one after another.
void AnimateStars(Animator& animator, Ref<Sprite> empty, Ref<Sprite> full) {
    AnimationClip& wave = animator.AddState("Wave").Loop().Lasting(2.6f);
    float time = 0.2f;
    // Walks the animator's children, so the stars must be in the row before this runs. They light
    // at 0.2, 0.36, 0.52, 0.68 and 0.84; the last bounce ends at 1.19, and all stay lit until the
    // clip restarts at 2.6.
    for (const Ref<Object>& star : animator.Owner().Children()) {
        wave.UniformScale(star, {{time, 1}, {time + 0.12f, 1.25f}, {time + 0.35f, 1}});
        // Captured by value, because the clip uses this long after the function has returned.
        const auto light = [empty, full](Ui::Image& image, bool lit) { image.sprite = lit ? full : empty; };
        wave.Track<bool>(star->Get<Ui::Image>(), light, {{0, false}, {time, true}});
        time += 0.16f;
    }
}

void AddRating(const MenuCanvas& menu) {
    const auto popup = Prompt(menu.results, "RatePanel", "RATE US", {900, 720}, Closable::Yes, 0);
    const auto rate = popup.Add<RatePanel>();
    rate->star_null = IconSprite("star_empty");
    rate->star_full = IconSprite("star");
    rate->CloseBtn = popup.close->Owner();
    // `popup.close` is used in this prompt alone, the only one made with `Closable::Yes`.
    popup.close->onClick.Bind(rate, &RatePanel::onCloseBtnClick);

    Label(popup.card, "Enjoying Tarnhollow?", Theme::Heading, 780).At(0, 160);
    Label(popup.card, "Tap a star to rate the game.", Theme::Body.Colored(Theme::SoftInk), 780).At(0, -200);

    const auto row = Box(popup.card, "Stars").At(0, -20);
    for (int stars = 1; stars <= StarCount; ++stars) {
        // The 3 is the middle of five stars: they land at -308, -154, 0, 154 and 308, with 10
        // between icons. Another `StarCount` needs another middle.
        const auto star = Icon(row, "star_empty", 144).At(154.f * static_cast<float>(stars - 3), 0);
        star.Named("Star " + std::to_string(stars))
            .Add<Ui::Button>()
            ->onClick.Bind(rate, &RatePanel::onStarClick, stars);
    }
    rate->Stars = row.Add<Animator>();
    AnimateStars(*rate->Stars, rate->star_null, rate->star_full);
}

void AddQuitPrompt(const MenuCanvas& menu) {
    const auto popup = Prompt(menu.root, "QuitPanel", "QUIT?", {860, 820}, Closable::No, 2);
    const auto quit = popup.Add<QuitPanel>();
    Icon(popup.card, "climber_sad", 280).At(0, 150);
    Label(popup.card, "Leave the game?", Theme::Heading, 740).At(0, -70);

    constexpr Vec2 Answer{340, 140};
    const auto yes = Button(popup.card, "QUIT", Theme::Danger, Answer).At(Anchor::Bottom, -190, 150);
    const auto no = Button(popup.card, "STAY", Theme::Main, Answer).At(Anchor::Bottom, 190, 150);
    yes->onClick.Bind(quit, &QuitPanel::YesButton);
    no->onClick.Bind(quit, &QuitPanel::NoButton);
    // The manager sits on an object of its own, outside the popup, which starts inactive, and gets
    // the popup's root to reach it.
    Object::Create("ExitManager")->Add<ExitManager>()->QuitPanel = popup.Root();
}

}  // namespace

void AddPrompts(const MenuCanvas& menu) {
    AddNotice(menu);
    AddRating(menu);
    AddQuitPrompt(menu);
}
