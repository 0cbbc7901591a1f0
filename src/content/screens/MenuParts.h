#pragma once

// Widgets that come with their behaviour, for any screen.

#include "content/ui/Widgets.h"

class UIBandeauSuccessGameOver;
class UIPanelContainer;

namespace Widgets {

/// A canvas that covers its parent, and is sorted by an order of its own.
PieceOf<Ui::Canvas> SortedLayer(Parent parent, std::string name, int sortingOrder);

/// Gives a container a canvas and a group on its own object.
void FitContainer(UIPanelContainer& container);

/// A band wider than any screen, with a word on it. Its object has a group.
PieceOf<UIBandeauSuccessGameOver> Banner(Parent parent, std::string text, Theme::Tone tone);

/// An inactive one-line tip named "TipsPanel", for `TipsEff::Show`.
PieceOf<Ui::Image> Tip(Parent parent);

}  // namespace Widgets
