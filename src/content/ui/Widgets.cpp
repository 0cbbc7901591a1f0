/*
 * Builds interface widgets by nesting frames and putting one main component on each, then hands
 * back a handle that carries the parts a caller may want to change. Make creates nearly all of
 * them, and Shape, Coat, Icon and Label add the visible layers that the larger widgets are
 * composed of. Since later children are drawn in front, the order of calls inside a builder is its
 * layering: shadow, edge, face, then contents. Most inner measures are fractions of the size
 * passed in, so a widget keeps its proportions when it is made larger or smaller.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Motion.h"
#include "engine/render/Sprite.h"
#include "interface/feedback/SoundButtons.h"
#include "services/popups/BackKeyButton.h"

namespace Widgets {
namespace {

using Ui::Padding;

/// The height of a line's frame, in font sizes.
constexpr float LineRoom = 1.25f;

// Puts the component on the object of a new frame and returns a handle to the component. Settings
// are therefore reached with `->`, and placement with the words of Piece.
template <class T>
PieceOf<T> Make(Parent parent, std::string name, Vec2 size) {
    return PieceOf<T>(Ui::Frame::Create(std::move(name), parent.object, size)->Owner().Add<T>());
}

/// A shape that follows the size of its parent.
PieceOf<Ui::Image> Coat(Parent parent, std::string name, Color color, float cornerRadius, Padding margin = {}) {
    // The zero size is only a placeholder, because Stretch ties the edges to the parent. A
    // positive margin moves an edge inward and a negative one moves it out past the parent.
    return Shape(parent, Vec2(0), color, cornerRadius).Stretch(margin).Named(std::move(name));
}

/// Darkens toward the bottom, and leaves the image's own colour free to be changed.
void Shade(const PieceOf<Ui::Image>& image, float bottomLight) {
    image.Add<Ui::GradientEffect>()->bottom = Color::White.Shaded(bottomLight);
}

// Equal and opposite margins slide the shadow down without changing its height: a blur of 20 gives
// a drop of 9. Call it before the other layers are made, or the shadow would cover them.
void AddShadow(Parent parent, float cornerRadius, float blur) {
    const float drop = blur * 0.45f;
    Coat(parent, "Shadow", Theme::Ink.WithAlpha(0.26f), cornerRadius, {.top = drop, .bottom = -drop})->softness = blur;
}

/// A pale streak along the top of a pill that is `height` tall.
void AddGloss(Parent face, float height) {
    const auto gloss = Shape(face, Vec2(0), Color::White.WithAlpha(0.3f)).Named("Gloss");
    // The anchors span the upper half of the face, and the offsets then pull the streak in from
    // the round ends and the top. For a height of 100 that is 20 at each side and 7 at the top.
    gloss.Frame()->SetAnchors({0, 0.5f}, {1, 1});
    gloss.Frame()->SetOffsets({height * 0.2f, 0}, {-height * 0.2f, -height * 0.07f});
    gloss.Add<Ui::GradientEffect>()->bottom = Color::White.WithAlpha(0.1f);
}

// Key and TextButton both start here, so each kind of button gets the click sound, with or without
// a body.
auto ClickingButton(Parent parent, std::string name, Vec2 size) {
    const auto button = Make<Ui::Button>(parent, std::move(name), size);
    button->Owner().Add<ButtonOnClickedSound>();
    return button;
}

/// The blank body of a button.
ButtonParts Key(Parent parent, std::string name, Theme::Tone tone, Vec2 size) {
    // The edge begins this far below the top and the face ends this far above the bottom, which
    // leaves a strip of edge showing under the face. A height of 176 gives 17, and a press of
    // 12.75, so some edge still shows while the button is down.
    const float depth = std::round(size.y * 0.095f);
    ButtonParts button{ClickingButton(parent, std::move(name), size)};
    AddShadow(button, Ui::Image::Round, size.y * 0.13f);
    button.edge = Coat(button, "Edge", tone.edge, Ui::Image::Round, {.top = depth});
    const auto face = Coat(button, "Face", tone.face, Ui::Image::Round, {.bottom = depth});
    Shade(face, 0.94f);
    button.face = face;
    // The component's own `face` is the object that moves on a press, unlike `button.face`, which
    // is the image handed to callers. Whatever should sink along with the button has to be a child
    // of it.
    button->face = face.Root();
    button->pressDepth = depth * 0.75f;
    button->touchMargin = 10;
    return button;
}

// Judged by the weakest channel, so only near-white tones pass. Gold looks bright but has a blue
// of just 0x28, and counts as dark.
bool IsLight(Theme::Tone tone) { return std::min({tone.face.r, tone.face.g, tone.face.b}) > 0.85f; }

// A light tone gets ink without an outline. Any other gets white letters outlined in the tone's
// own edge colour, which keeps them readable on the face.
Theme::TextStyle StyleOn(Theme::Tone tone, float size) {
    return IsLight(tone) ? Theme::Body.Sized(size) : Theme::TextStyle{size, Color::White, tone.edge};
}

/// Some icons are plain white, to be tinted; the rest have colours of their own.
bool IsGlyph(std::string_view icon) {
    // The length has to match the list: a larger number would leave empty entries at the end, and
    // an empty name would then count as a glyph.
    constexpr std::array<std::string_view, 13> Glyphs{
        "back",     "cross",     "next",         "play",       "plus",  "replay",       "tick",
        "sound_on", "sound_off", "vibration_on", "star_plain", "video", "vibration_off"};
    return std::ranges::count(Glyphs, icon) > 0;
}

// Only a glyph on a light tone is inked. White leaves a sprite's own colours as they are, so
// coloured icons get it on every tone.
PieceOf<Ui::Image> IconOn(Parent face, Theme::Tone tone, std::string_view icon, float size) {
    return Icon(face, icon, size, IsLight(tone) && IsGlyph(icon) ? Theme::Ink : Color::White).Named("Icon");
}

// The zero size does not last, since the layout takes both its width and its height from its
// children.
template <class T>
PieceOf<T> Fitted(Parent parent, std::string name) {
    const auto layout = Make<T>(parent, std::move(name), Vec2(0));
    layout->fitWidth = layout->fitHeight = true;
    return layout;
}

}  // namespace

PieceOf<Ui::Canvas> Canvas(Ref<Object> object, int sortingOrder, Ref<Camera> camera) {
    object->GetOrAdd<Ui::Frame>()->SetSize(Ui::ReferenceSize);
    const Ref<Ui::Canvas> canvas = object->Add<Ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->worldCamera = camera;
    // Without a camera the mode stays at the component's default.
    if (camera) canvas->mode = Ui::CanvasMode::Camera;
    return PieceOf<Ui::Canvas>(canvas);
}

PieceOf<Ui::Frame> Box(Parent parent, std::string name, Vec2 size) {
    return PieceOf<Ui::Frame>(Ui::Frame::Create(std::move(name), parent.object, size));
}

PieceOf<Ui::Group> Page(Parent parent, std::string name) {
    return Make<Ui::Group>(parent, std::move(name), Vec2(0)).Stretch();
}

PieceOf<Ui::Frame> Stage(Parent parent) { return Box(parent, "Stage", Ui::ReferenceSize); }

PieceOf<Ui::RowLayout> Row(Parent parent, float spacing) {
    const auto row = Fitted<Ui::RowLayout>(parent, "Row");
    row->spacing = spacing;
    return row;
}

PieceOf<Ui::ColumnLayout> Column(Parent parent, float spacing) {
    const auto column = Fitted<Ui::ColumnLayout>(parent, "Column");
    column->spacing = spacing;
    return column;
}

PieceOf<Ui::GridLayout> Grid(Parent parent, int columns, Vec2 cellSize, Vec2 spacing) {
    const auto grid = Fitted<Ui::GridLayout>(parent, "Grid");
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    return grid;
}

PieceOf<Ui::ScrollView> List(Parent parent, Vec2 size, float spacing) {
    const auto list = Make<Ui::ScrollView>(parent, "List", size);
    list.Add<Ui::Mask>();
    list->horizontal = false;
    // Docking sets the pivot to the top as well as the anchor, so the column grows downward as
    // rows are added and its first row stays at the top.
    const auto rows = Column(list, spacing).Dock(Anchor::Top).Named("Content");
    rows->padding = {.top = spacing / 2, .bottom = spacing / 2};
    list->content = rows.Frame();
    return list;
}

PieceOf<Ui::Image> Shape(Parent parent, Vec2 size, Color color, float cornerRadius) {
    const auto shape = Make<Ui::Image>(parent, "Shape", size);
    shape->color = color;
    shape->cornerRadius = cornerRadius;
    return shape;
}

PieceOf<Ui::Image> Icon(Parent parent, std::string_view icon, float size, Color color) {
    const auto image = Make<Ui::Image>(parent, std::string(icon), Vec2(size));
    // The name doubles as the file to load, so renaming the widget later does not affect its
    // picture.
    image->sprite = IconSprite(icon);
    image->color = color;
    image->preserveAspect = true;
    return image;
}

Ref<Sprite> IconSprite(std::string_view icon) { return Sprite::Load("Sprites/" + std::string(icon)); }

PieceOf<Ui::Image> Dim(Parent parent, Color color) {
    const auto dim = Coat(parent, "Dim", color, 0);
    // This is what holds back touches; the colour plays no part in it, so Backdrop gets the same
    // behaviour by starting from here.
    dim->raycastTarget = true;
    return dim;
}

PieceOf<Ui::Image> Backdrop(Parent parent, Color top, Color bottom) {
    // White, so that the gradient's two colours are not tinted by the image.
    const auto backdrop = Dim(parent, Color::White).Named("Backdrop");
    const auto gradient = backdrop.Add<Ui::GradientEffect>();
    gradient->top = top;
    gradient->bottom = bottom;
    return backdrop;
}

PieceOf<Ui::Frame> Sunburst(Parent parent, float size, Color color) {
    const auto burst = Box(parent, "Sunburst", Vec2(size));
    // Only the rays turn. Spin overwrites the rotation of its own object, so it sits on them and
    // not on the box, which a caller can still tilt.
    Icon(burst, "rays", size, color).Add<Spin>();
    Icon(burst, "glow", size * 0.8f, color);
    return burst;
}

Piece<CardParts> Card(Parent parent, Vec2 size, Theme::Tone tone, float cornerRadius) {
    // A twentieth of the height, kept between 8 and 18: a card 900 tall would reach 45 and gets
    // 18, while one of 148 would get 7.4 and is raised to 8.
    const float depth = std::round(Math::Clamp(size.y * 0.05f, 8, 18));
    CardParts card{Box(parent, "Card", size)};
    AddShadow(card, cornerRadius, depth * 2);
    card.edge = Coat(card, "Edge", tone.edge, cornerRadius, {.top = depth});
    card.face = Coat(card, "Face", tone.face, cornerRadius, {.bottom = depth});
    // Both layers need it, because the face leaves out the strip at the bottom and the edge the
    // one at the top.
    card.face->raycastTarget = card.edge->raycastTarget = true;
    return Piece(card);
}

void ApplyStyle(Ui::Text& text, Theme::TextStyle style) {
    text.fontSize = style.size;
    text.minFontSize = style.size * 0.3f;
    text.color = style.color;
    text.outlineColor = text.shadowColor = style.edge;
    // A style with a clear edge gets no outline, and its shadow takes the same clear colour and so
    // does not show. With an edge, a size of 96 gives an outline of 7.2.
    text.outlineWidth = style.edge.a > 0 ? style.size * 0.075f : 0;
    text.shadowOffset = {0, -style.size * 0.06f};
    // The position in this list is the number used in `<sprite=n>`, so a new icon belongs at the
    // end.
    text.icons = {IconSprite("star"), IconSprite("coin"), IconSprite("key"), IconSprite("video")};
}

PieceOf<Ui::Text> Label(Parent parent, std::string text, Theme::TextStyle style, float width) {
    // Counted before the text is moved away below. Two lines at size 48 make a frame 120 tall.
    const float lines = 1 + std::ranges::count(text, '\n');
    const auto label = Make<Ui::Text>(parent, "Label", {width, style.size * LineRoom * lines});
    ApplyStyle(*label, style);
    label->text = std::move(text);
    label->shrinkToFit = true;
    return label;
}

PieceOf<Ui::Text> Paragraph(Parent parent, std::string text, Vec2 size, Theme::TextStyle style) {
    const auto paragraph = Label(parent, std::move(text), style).Size(size.x, size.y).Named("Paragraph");
    paragraph->wrap = true;
    // Label has already turned shrinking on. A height of zero turns it off again, as there is no
    // height to fit into.
    paragraph->shrinkToFit = size.y > 0;
    return paragraph;
}

Piece<ButtonParts> Button(Parent parent, std::string text, Theme::Tone tone, Vec2 size, std::string_view icon) {
    // The text is copied here to name the button, and moved only when the label takes it at the
    // end.
    ButtonParts button = Key(parent, text, tone, size);
    AddGloss(button.face, size.y);

    const float inset = size.y * 0.24f;
    // Made directly and not through Row, which would shrink to its children; this one spans the
    // face, less the inset at each end. Being on the face, the contents sink with it.
    const auto row = Make<Ui::RowLayout>(button.face, "Contents", Vec2(0)).Stretch({.left = inset, .right = inset});
    row->spacing = size.y * 0.11f;
    // Made before the label so that it is the first child of the row. With no icon named, the
    // handle's `icon` stays empty.
    if (!icon.empty()) button.icon = IconOn(row, tone, icon, size.y * 0.52f);
    button.label = Label(row, std::move(text), StyleOn(tone, size.y * 0.46f));
    return Piece(button);
}

Piece<ButtonParts> VideoButton(Parent parent, std::string text, Vec2 size) {
    return Button(parent, std::move(text), Theme::Video, size, "video");
}

Piece<ButtonParts> IconButton(Parent parent, std::string_view icon, Theme::Tone tone, float size) {
    // The extra tenth of height makes up for the edge: at 132 the body is 145.2 tall with a depth
    // of 14, which leaves a face of about 132 by 131.
    ButtonParts button = Key(parent, std::string(icon), tone, {size, size * 1.1f});
    button.icon = IconOn(button.face, tone, icon, size * (IsGlyph(icon) ? 0.56f : 0.68f));
    return Piece(button);
}

Piece<ButtonParts> TextButton(Parent parent, std::string text, Theme::TextStyle style) {
    ButtonParts button{ClickingButton(parent, text, {Theme::MediumButton.x, style.size * 1.9f})};
    button.label = Label(button, std::move(text), style).Stretch();
    // There is no body, so the words themselves are the part that sinks. The handle's `face` and
    // `edge` stay empty.
    button->face = button.label->Owner();
    button->pressDepth = 6;
    return Piece(button);
}

PieceOf<Ui::Toggle> Checkbox(Parent parent, std::string text, float width, Theme::TextStyle style) {
    constexpr float Side = 72, Radius = 20;
    const auto toggle = Make<Ui::Toggle>(parent, text, {width, Side});
    const auto box = Shape(toggle, Vec2(Side), Theme::Hollow, Radius).Dock(Anchor::Left).Named("Box");
    Coat(box, "Rim", Theme::Light.edge, Radius)->ringWidth = 5;
    // Hidden at first. It is made after the rim and fills the whole box, so it covers the rim when
    // it is shown.
    const auto mark = Coat(box, "Checkmark", Theme::Green, Radius).Inactive();
    Icon(mark, "tick", Side * 0.68f);
    toggle->checkmark = mark.Root();
    Label(toggle, std::move(text), style).Stretch({.left = Side + 24})->alignment = Anchor::Left;
    return toggle;
}

PieceOf<Ui::Slider> Slider(Parent parent, float width, float value) {
    constexpr float Knob = 68, Groove = 20;
    const auto slider = Make<Ui::Slider>(parent, "Slider", {width, Knob});
    // Groove is the margin above and below, not the thickness: 68 less twice 20 leaves a track 28
    // tall. The fill shares these margins and lies exactly over the track.
    const Padding track{.top = Groove, .bottom = Groove};
    Coat(slider, "Track", Theme::Light.edge, Ui::Image::Round, track);
    slider->fill = Coat(slider, "Fill", Theme::Blue, Ui::Image::Round, track).Frame();
    const auto handle = Shape(slider, Vec2(Knob), Theme::Secondary.edge).Named("Handle");
    Coat(handle, "Face", Color::White, Ui::Image::Round, Padding::All(9));
    slider->handle = handle.Frame();
    slider->touchMargin = Knob / 3;
    // Comes last, once the fill and the handle that display the value have been assigned.
    slider->SetValueSilently(value);
    return slider;
}

PieceOf<Ui::TextInput> TextInput(Parent parent, float width) {
    constexpr float Radius = 24;
    const auto input = Make<Ui::TextInput>(parent, "Input", {width, 88});
    Coat(input, "Field", Color::White, Radius);
    Coat(input, "Rim", Theme::Light.edge, Radius)->ringWidth = 5;
    // Inset by the corner radius, which keeps the words clear of the rounded ends.
    input->label = Label(input, "", Theme::Body).Stretch({.left = Radius, .right = Radius});
    input->label->alignment = Anchor::Left;
    return input;
}

Piece<CounterParts> Counter(Parent parent, std::string_view icon, std::string text, float width) {
    constexpr float Height = 100;
    CounterParts counter{Box(parent, "Counter", {width, Height})};
    Coat(counter, "Pill", Theme::Smoke, Ui::Image::Round, {.left = 20, .top = 11, .bottom = 11});
    // The icon's middle lies half its size from the left, so it spans 0 to 100 while the pill
    // starts at 20. The label begins at 104, just past it; at the default width of 260 it has 130
    // units.
    counter.icon = Icon(counter, icon, Height).At(Anchor::Left, Height / 2, 0).Named("Icon");
    counter.label = Label(counter, std::move(text), {56, Color::White}).Stretch({.left = Height + 4, .right = 26});
    return Piece(counter);
}

Piece<BarParts> ProgressBar(Parent parent, Vec2 size, Color fill, Color track) {
    BarParts bar{Shape(parent, size, track).Named("Bar")};
    const auto filled = Coat(bar, "Fill", fill, Ui::Image::Round, Padding::All(std::round(size.y * 0.13f)));
    Shade(filled, 0.9f);
    // The image keeps its full size and is revealed from the left, so progress is shown by
    // changing `fillAmount` and not the width.
    filled->fill = Ui::Fill::FromLeft;
    filled->fillAmount = 0;
    bar.fill = filled;
    bar.label = Label(bar, "", Theme::Hud.Sized(size.y * 0.68f)).Stretch();
    return Piece(bar);
}

Piece<BadgeParts> Badge(Parent parent, std::string text, Color color, float width) {
    // The badge's middle sits 14 units inside the corner, so one 60 wide reaches 16 past it on
    // both sides.
    const auto sticker = Shape(parent, {width, 60}, color).At(Anchor::TopRight, -14, -14).Named("Badge");
    const auto rim = sticker.Add<Ui::Outline>();
    rim->color = Color::White;
    rim->distance = Vec2(5);
    BadgeParts badge{sticker};
    badge.label = Label(sticker, std::move(text), {42, Color::White}).Stretch({.left = 8, .right = 8});
    return Piece(badge);
}

Piece<PopupParts> Popup(Parent parent, std::string title, Vec2 size, Closable closable, Theme::Tone tone) {
    constexpr float PlateHeight = 148;
    PopupParts popup{Page(parent, "Popup")};
    popup.dim = Dim(popup);
    // `popup.card` keeps only the card's frame, so its face and edge cannot be reached through the
    // popup. The card is raised by a quarter of the banner's height, 37.5 units.
    popup.card = Card(popup, size, Theme::Light, 68).At(0, Theme::BannerHeight / 4);

    // Leaves 120 units free on each side, up to a width of 640: a card 860 wide gets a plate of
    // 620, and one of 1000 gets 640. The card has to be wider than 240 for the plate to have any
    // width.
    const Vec2 plateSize(std::min(size.x - 240, 640.f), PlateHeight);
    // Its middle lies on the card's top edge, so half of its 148 units stand above the card and
    // half cover it.
    const auto plate = Card(popup.card, plateSize, tone, 46).At(Anchor::Top, 0, 0).Named("Title");
    popup.title = Label(plate.face, std::move(title), StyleOn(tone, 76)).Stretch({.left = 36, .right = 36});
    if (closable == Closable::Yes) {
        popup.close = IconButton(popup.card, "cross", Theme::Danger, 104).At(Anchor::TopRight, -28, -24).Named("Close");
        // Added only along with the cross. With `Closable::No` the popup has neither, and
        // `popup.close` stays empty, so check it before binding.
        popup.close->Owner().Add<BackKeyButton>();
    }
    return Piece(popup);
}

}  // namespace Widgets
