#pragma once

#include <string>
#include <string_view>

#include "content/ui/Piece.h"
#include "content/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

/// What screens are made of. What is made later is drawn in front.
///
///     const auto popup = Popup(canvas, "DAILY GIFT", {860, 900});
///     Icon(popup.card, "gift", 320).At(0, 80);
///     const auto claim = Button(popup.card, "CLAIM").At(Anchor::Bottom, 0, 150);
///     claim->onClick.Bind(view, &GiftView::Claim);
///
/// An icon is named by its file in assets/sprites, without the ending.
namespace Widgets {

namespace Anchor = Ui::Anchor;

// Containers

/// Makes `object` a canvas: an overlay, or in the space of `camera`.
PieceOf<Ui::Canvas> Canvas(Ref<Object> object, int sortingOrder = 0, Ref<Camera> camera = nullptr);
/// An empty frame.
PieceOf<Ui::Frame> Box(Parent parent, std::string name, Vec2 size = Vec2(100));
/// A group that covers its parent.
PieceOf<Ui::Group> Page(Parent parent, std::string name);
/// The authored 1080 by 1920, centred, for what should not spread out in a window of another shape.
PieceOf<Ui::Frame> Stage(Parent parent);
/// A row and a column are as large as their children.
PieceOf<Ui::RowLayout> Row(Parent parent, float spacing);
PieceOf<Ui::ColumnLayout> Column(Parent parent, float spacing);
PieceOf<Ui::GridLayout> Grid(Parent parent, int columns, Vec2 cellSize, Vec2 spacing);
/// A clipped column that scrolls up and down. Its rows go into `list->content`.
PieceOf<Ui::ScrollView> List(Parent parent, Vec2 size, float spacing);

// Pictures

PieceOf<Ui::Image> Shape(Parent parent, Vec2 size, Color color, float cornerRadius = Ui::Image::Round);
PieceOf<Ui::Image> Icon(Parent parent, std::string_view icon, float size, Color color = Color::White);
Ref<Sprite> IconSprite(std::string_view icon);
/// Darkens all of its parent, and stops touches.
PieceOf<Ui::Image> Dim(Parent parent, Color color = Theme::Dusk);
/// Covers its parent with a gradient, and stops touches.
PieceOf<Ui::Image> Backdrop(Parent parent, Color top, Color bottom);
/// A glow with slowly turning rays, to stand behind a prize.
PieceOf<Ui::Frame> Sunburst(Parent parent, float size, Color color = Color::Hex(0xffe680));

struct CardParts : Ref<Ui::Frame> {
    Ref<Ui::Image> face, edge;
};
/// A raised slab with a soft shadow. It stops touches.
Piece<CardParts> Card(Parent parent, Vec2 size, Theme::Tone tone = Theme::Light, float cornerRadius = 56);

// Texts. In all of them, `<sprite=0>` is a star, `<sprite=1>` a coin, `<sprite=2>` a key and `<sprite=3>` a video.

/// Centred, and smaller if it would be wider than `width`.
PieceOf<Ui::Text> Label(Parent parent, std::string text, Theme::TextStyle style = Theme::Hud, float width = 960);
/// Wrapped, and smaller if it would not fit. With no height it keeps its size, and a column or a list makes room.
PieceOf<Ui::Text> Paragraph(Parent parent, std::string text, Vec2 size, Theme::TextStyle style = Theme::Body);
/// Also for a `Ui::WorldText`, with a size in world units.
void ApplyStyle(Ui::Text& text, Theme::TextStyle style);

// Controls. Each is named after its text or icon until it is given a name.

struct ButtonParts : Ref<Ui::Button> {
    Ref<Ui::Image> face, edge;
    Ref<Ui::Text> label;  ///< none on an icon button
    Ref<Ui::Image> icon;  ///< none unless one was asked for
};
/// A pill that sinks when it is pressed, and turns grey when it is not interactable.
Piece<ButtonParts> Button(Parent parent, std::string text, Theme::Tone tone = Theme::Main,
                          Vec2 size = Theme::LargeButton, std::string_view icon = {});
Piece<ButtonParts> VideoButton(Parent parent, std::string text, Vec2 size = Theme::LargeButton);
Piece<ButtonParts> IconButton(Parent parent, std::string_view icon, Theme::Tone tone = Theme::Secondary,
                              float size = 132);
/// Words alone, for the quiet way out: "No thanks".
Piece<ButtonParts> TextButton(Parent parent, std::string text, Theme::TextStyle style = Theme::Hud);

PieceOf<Ui::Toggle> Checkbox(Parent parent, std::string text, float width = 600, Theme::TextStyle style = Theme::Body);
PieceOf<Ui::Slider> Slider(Parent parent, float width, float value = 0.5f);
PieceOf<Ui::TextInput> TextInput(Parent parent, float width);

// Read-outs

struct CounterParts : Ref<Ui::Frame> {
    Ref<Ui::Image> icon;
    Ref<Ui::Text> label;
};
/// A dark pill with an icon over its left end.
Piece<CounterParts> Counter(Parent parent, std::string_view icon, std::string text = "0", float width = 260);

struct BarParts : Ref<Ui::Image> {
    Ref<Ui::Image> fill;  ///< set its `fillAmount`
    Ref<Ui::Text> label;  ///< empty at first
};
Piece<BarParts> ProgressBar(Parent parent, Vec2 size, Color fill = Theme::Gold, Color track = Theme::Smoke);

struct BadgeParts : Ref<Ui::Image> {
    Ref<Ui::Text> label;
};
/// A small sticker on its parent's top right corner.
Piece<BadgeParts> Badge(Parent parent, std::string text = "!", Color color = Theme::Red, float width = 60);

// Popups

struct PopupParts : Ref<Ui::Group> {
    Ref<Ui::Image> dim;
    Ref<Ui::Frame> card;  ///< the contents go here; the title takes its top 90 units
    Ref<Ui::Text> title;
    Ref<Ui::Button> close;  ///< named "Close", and bound to nothing
};
enum class Closable { No, Yes };
/// A card with a title plate over a dimmed screen.
Piece<PopupParts> Popup(Parent parent, std::string title, Vec2 size, Closable closable = Closable::Yes,
                        Theme::Tone tone = Theme::Secondary);

}  // namespace Widgets
