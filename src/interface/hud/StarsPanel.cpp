/*
 * Keeps a three-star rating in halves and shows it, along with separate markers that stand over
 * points of a bar. The fullAtStart setting picks the direction: the panel either gains halves from
 * zero or loses them from six, and calls for the other direction do nothing. StarsPanel owns the
 * count and passes each star its share, 0 to 2. Init resets the count and empties the pictures,
 * and Show then fills them if the stars start full.
 */
#include "interface/hud/StarsPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"

using Quorvane::Internal::Settings::UI::StarPanelSettings;

namespace {

constexpr float PopSeconds = 0.3f;

bool FullAtStart() { return StarPanelSettings::instance()->fullAtStart; }

/// More than the panel holds change nothing.
int HalvesIn(float stars) { return std::min(Math::SaturateToInt(std::ceil(stars * 2)), StarsPanel::AllHalves); }

}  // namespace

// One star

void StarElement::Setup() {
    emptyWhite->sprite = settings->imageStarEmpty;
    fullYellow->sprite = settings->imageStarFull;
}

void StarElement::Init() {
    Setup();
    isCompleted = false;
    emptyWhite->Owner().SetActive(true);
    fullYellow->Owner().SetActive(true);
    fullYellow->fillAmount = 0;
}

void StarElement::Show(float delay) {
    Owner().SetActive(true);
    emptyWhite->Owner().SetActive(true);
    fullYellow->Owner().SetActive(true);
    fullYellow->fillAmount = settings->fullAtStart ? 1 : 0;
    SUtil::SetAndDoScale(emptyWhite->Owner(), 0, 1, PopSeconds).Delay(delay);
}

// When stars are lost, only 0 and 1 change the fill, since a star begins full. When they are
// gained, a count of 2 closes the star, so that later calls don't replay its pop.
void StarElement::SetValue(int count) {
    if (isCompleted) return;
    if (settings->fullAtStart) {
        if (count == 0 || count == 1) fullYellow->fillAmount = static_cast<float>(count) / 2;
        return;
    }
    isCompleted = count != 1;
    fullYellow->fillAmount = isCompleted ? 1 : 0.5f;
    AnimFullYellow();
}

void StarElement::AnimFullYellow() {
    fullYellow->Owner().SetActive(true);
    SUtil::SetAndDoScale(fullYellow->Owner(), 0, 1, PopSeconds);
}

void StarElement::AnimOutFullYellow() {
    const Ref<Object> filling = fullYellow->Owner();
    Tween::Scale(filling, Vec3(0), PopSeconds).OnComplete([filling] { filling->SetActive(false); });
}

void StarElement::ForceFullYellowValue(float v) { fullYellow->fillAmount = v; }

// The panel

void StarsPanel::OnWake() {
    _canvas->SetEnabled(false);
    canvasGroup->alpha = 0;
}

void StarsPanel::Init() {
    for (const Ref<StarElement>& star : starElements) star->Init();
    count = FullAtStart() ? AllHalves : 0;
}

void StarsPanel::SetShown(bool shown) {
    // Stops a Hide still under way, whose end would switch the panel off again.
    Tween::Kill(Owner());
    canvasGroup->alpha = shown ? 1 : 0;
    _canvas->SetEnabled(shown);
    Owner().SetLocalScale(Vec3(shown ? 1 : 0));
    for (const Ref<StarElement>& star : starElements) star->Owner().SetActive(shown);
}

void StarsPanel::Show() {
    SetShown(true);
    // Must follow SetShown, which has just put the scale at 1.
    Owner().SetLocalScale(StarPanelSettings::instance()->scale->value);
    float delay = 0;
    for (const Ref<StarElement>& star : starElements) {
        star->Show(delay);
        delay += 0.15f;
    }
}

void StarsPanel::Hide() {
    Tween::Kill(Owner());
    Tween::Scale(Owner(), Axis::X, 0, 1).OnComplete([this] { SetShown(false); });
}

void StarsPanel::Add1Half() {
    if (FullAtStart() || count >= AllHalves) return;
    ++count;
    // Goes over the stars reached so far: at 3 halves the first is given 2 and the second 1. The
    // first was completed at 2 and ignores the call.
    for (int star = 0; 2 * star < count; ++star) starElements[star]->SetValue(std::min(count - 2 * star, 2));
    if (count == AllHalves) starsFullEvent->Raise();
}

void StarsPanel::Remove1Half() {
    if (!FullAtStart() || count <= 0) return;
    --count;
    // The lowered count points at the star that loses the half. From 6 it becomes 5, so star 2
    // shows one half; then 4, and star 2 is empty.
    starElements[count / 2]->SetValue(count % 2);
    if (count == 0) starsEmptyEvent->Raise();
}

// Part of a half counts as a whole one: 1.3 stars make 2.6 halves, so 3 are added. Going one by
// one lets the full event come from Add1Half, at the sixth.
void StarsPanel::AddStars(float stars) {
    for (int i = HalvesIn(stars); i > 0; --i) Add1Half();
}

void StarsPanel::RemoveStars(float stars) {
    for (int i = HalvesIn(stars); i > 0; --i) Remove1Half();
}

void StarsPanel::DO_ADD_STARS_EVENT(float valueToAdd) {
    Tween::Kill(Owner());
    AddStars(valueToAdd);
}

void StarsPanel::DO_FORCE_STAR_VALUE_EVENT(float forcedValue) {
    count = 0;
    DO_ADD_STARS_EVENT(forcedValue);
}

// A marker

void StarFillIconParent::Init(float threshold, bool loseStars) {
    value = threshold;
    weLoseStars = loseStars;
    alreadyAnim = false;
    Tween::Kill(star);
    Tween::Kill(star->Owner());
    // The resting place and colour are read once, before Check can move or fade the star. Later
    // calls restore them, so a star that fell starts again from its proper place.
    if (!std::exchange(isInit, true)) {
        starPosition = star->Owner().LocalPosition();
        color = star->color;
    }
    star->Owner().SetLocalScale(Vec3(1));
    star->Owner().SetLocalPosition(starPosition);
    star->color = color;
    // Also switches the picture back on after an earlier fall, as long as the threshold isn't
    // negative.
    Check(0);
}

void StarFillIconParent::Check(float progression) {
    if (alreadyAnim) return;
    const Ref<Object> picture = star->Owner();
    // The point itself still counts as standing: with a value of 0.5, the star stays at 0.5 and
    // goes just above it.
    const bool stands = progression <= value;
    if (weLoseStars && !stands) {
        alreadyAnim = true;
        Tween::Move(picture, Axis::Y, -0.3f, 0.5f).Relative();
        Ui::Fade(star, 0, 0.5f).OnComplete([picture] { picture->SetActive(false); });
        return;
    }
    picture->SetActive(stands);
    if (!weLoseStars && stands) {
        star->color.a = 0;
        Ui::Fade(star, 1, 0.5f);
    }
}

bool StarFillIconParent::IsEnabled() const { return star->Owner().IsActive(); }
