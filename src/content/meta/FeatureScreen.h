#pragma once

// What the screens of the meta features, and the home buttons that open them, have in common.

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "services/popups/BackKeyButton.h"

namespace Widgets {

/// Fills a page with a sky and a title, and returns its way back.
inline Piece<ButtonParts> FeatureScreen(Parent page, std::string title, Color top, Color bottom) {
    Backdrop(page, top, bottom);
    Label(page, std::move(title), Theme::Title.Sized(76), 380).At(Anchor::Top, 0, -96);
    const auto back = IconButton(page, "back", Theme::Light, 112).Dock(Anchor::TopLeft, Theme::Margin, -34);
    back.Add<BackKeyButton>();
    return back;
}

/// Makes a `CanvasHomeButton` of an icon button. One whose feature is off leaves its column.
template <class Entry>
Ref<Entry> FitHomeButton(const Kit& kit, const MenuCanvas& menu, const Piece<ButtonParts>& button, std::string word) {
    const Ref<Entry> entry = button.Add<Entry>();
    Label(button, std::move(word), Theme::Hud.Sized(40), 190).At(Anchor::Bottom, 0, 8);
    entry->gameHasStarted = kit.values.gameHasStarted;
    entry->canvas = button.Add<Ui::Canvas>();
    entry->graphicRaycaster = button.Add<Ui::Raycaster>();
    const auto mark = Badge(button);
    mark.Add<Pulse>()->growth = 0.15f;
    entry->Notification = mark.Root();
    // The flags' own announcement is long past by the time this is built.
    ListenOn(menu.root, entry, kit.channels.managerStarted, &Entry::OnABTesstInitialized);
    return entry;
}

}  // namespace Widgets
