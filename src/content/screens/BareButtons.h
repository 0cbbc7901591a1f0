#pragma once

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/ui/Widgets.h"

/// A start button and a next button.
// TODO: remove this once the menus have their own.
inline void AddBareButtons(const Kit& kit) {
    using namespace Widgets;
    const Ref<Object> canvas = Canvas(Object::Create("Bare buttons")).Root();
    const auto start = Button(canvas, "START").At(0, -520);
    const auto next = Button(canvas, "NEXT").At(0, -520).Inactive();
    start->onClick.Bind(kit.channels.clickedStartButton, &QvGameEvent::Raise);
    next->onClick.Bind(kit.channels.clickedNextButton, &QvGameEvent::Raise);
    ListenOn(canvas, start.Root(), kit.channels.gameHasStarted, &Object::SetActive, false);
    ListenOn(canvas, next.Root(), kit.channels.levelCompleted, &Object::SetActive, true);
}
