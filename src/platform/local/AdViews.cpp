#include "platform/local/AdViews.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// On a phone both lie over the whole game.
constexpr int BannerOrder = 30'000;
// Above the banner's order, so that a video also covers a strip that is showing.
constexpr int VideoOrder = 32'000;

/// A frame that took longer, because the window was dragged or the machine slept, was not spent watching.
constexpr float LongestWatchedFrame = 0.1f;

constexpr Color Night = Color::Hex(0x1f2a44);
constexpr Color Dusk = Color::Hex(0x37466b);
constexpr Color Mist = Color::Hex(0xaab6d3);
constexpr Color Gold = Color::Hex(0xffc53d);

Ref<Object> CreateCanvas(std::string name, int sortingOrder) {
    const Ref<Object> root = Object::Create(std::move(name));
    root->KeepAcrossScenes();
    root->Add<Ui::Frame>();
    root->Add<Ui::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

Ref<Ui::Image> AddShape(Ref<Object> parent, std::string name, Vec2 size, float y, Color color) {
    const Ref<Ui::Frame> frame = Ui::Frame::Create(std::move(name), parent, size);
    frame->SetAnchoredPosition({0, y});
    const Ref<Ui::Image> image = frame->Owner().Add<Ui::Image>();
    image->color = color;
    return image;
}

Ref<Ui::Text> AddLine(Ref<Object> parent, std::string words, float fontSize, float y, Color color) {
    // The box is half as tall again as the letters: 138 for a font size of 92.
    const Ref<Ui::Frame> frame = Ui::Frame::Create("Text", parent, {960, fontSize * 1.5f});
    frame->SetAnchoredPosition({0, y});
    const Ref<Ui::Text> text = frame->Owner().Add<Ui::Text>();
    text->text = std::move(words);
    text->fontSize = fontSize;
    text->color = color;
    return text;
}

Ref<Ui::Image> AddRing(Ref<Object> parent, Color color) {
    const Ref<Ui::Image> ring = AddShape(parent, "Ring", Vec2(420), 60, color);
    ring->cornerRadius = Ui::Image::Round;
    ring->ringWidth = 36;
    return ring;
}

}  // namespace

Ref<Object> CreateBannerStrip(Ads::BannerSize size) {
    const Ref<Object> root = CreateCanvas("AdBanner", BannerOrder);
    // Keeps the banner's proportions at the reference width: a size of 400 by 20 gives a twentieth
    // of that width. A width of zero counts as 1, so nothing is divided by zero.
    const float height =
        Ui::ReferenceSize.x * static_cast<float>(size.height) / static_cast<float>(std::max(size.width, 1));

    Ui::Frame& strip = AddShape(root, "Strip", {0, height}, 0, Night.WithAlpha(0.16f))->Frame();
    strip.SetAnchors(Ui::Anchor::BottomLeft, Ui::Anchor::BottomRight);
    strip.SetPivot(Ui::Anchor::Bottom);
    AddLine(strip.Owner(), "Ad space", 28, 0, Color::White.WithAlpha(0.7f));
    return root;
}

Ref<PlaceholderVideo> PlaceholderVideo::Create(bool rewarded) {
    const Ref<Object> root = CreateCanvas("AdVideo", VideoOrder);
    const Ref<PlaceholderVideo> video = root->Add<PlaceholderVideo>();

    const Ref<Ui::Image> backdrop = AddShape(root, "Backdrop", Vec2(0), 0, Night);
    backdrop->Frame().Stretch();
    backdrop->raycastTarget = true;

    AddLine(root, "Placeholder video", 92, 540, Color::White);
    AddLine(root, "On a phone, an ad would play here", 48, 430, Mist);
    AddRing(root, Dusk);
    // Lies exactly over the dusk ring, which stays in sight as the track that this one fills.
    video->ring = AddRing(root, Gold);
    video->ring->fill = Ui::Fill::Clockwise;
    video->ring->fillAmount = 0;
    video->countdown = AddLine(root, fmt::format("{}", Seconds), 200, 60, Color::White);
    if (rewarded) AddLine(root, "Stay to the end for your reward", 54, -270, Gold);

    const Ref<Ui::Image> pill = AddShape(root, "CloseAd", {420, 130}, -560, Dusk);
    pill->cornerRadius = Ui::Image::Round;
    AddLine(pill->Owner(), "Close ad", 56, 0, Color::White);
    // Leaving by the button counts as not watched, so no reward follows from it.
    pill->Owner().Add<Ui::Button>()->onClick.Bind(video, &PlaceholderVideo::End, false);
    return video;
}

void PlaceholderVideo::OnFrame() {
    // Unscaled time keeps the count running while the game's own time is slowed or stopped. A
    // frame of 2 seconds adds only 0.1, so the 3 seconds take at least 30 frames.
    elapsed += std::min(Time::UnscaledDelta(), LongestWatchedFrame);
    ring->fillAmount = Math::Clamp01(elapsed / Seconds);
    // Rounding up makes the count read 3, 2, 1: with 2.6 seconds left it shows 3. The lower bound
    // of 1 keeps a 0 from showing in the last frame.
    countdown->text = std::to_string(std::max(static_cast<int>(std::ceil(Seconds - elapsed)), 1));
    if (elapsed >= Seconds) End(true);
}

void PlaceholderVideo::End(bool watched) {
    // The flag has to be set before Destroy, because OnDestroy calls End(false) again. That second
    // call returns here, so listeners hear only the first answer.
    if (std::exchange(over, true)) return;
    Destroy(Owner());
    ended.Raise(watched);
}
