#pragma once

#include "framework/Vocabulary.h"

namespace Ui {
class Canvas;
class Group;
}  // namespace Ui

/// Shows and hides a panel. Hiding deactivates the group's object and leaves `gameObject` active.
class UIPanelContainer : public QvMonoBehaviour {
public:
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Canvas> canvas;
    Ref<Object> gameObject;

    virtual void Show();
    virtual void Show(float alpha, bool interectable, bool blockraycast);
    virtual void Hide();
    Ref<Ui::Group> GetCanvasGroup() const { return canvasGroup; }
};

/// A panel that stays awake and listening while its container comes and goes.
class UIPanelInterface : public QvMonoBehaviour {
public:
    Ref<UIPanelContainer> container;
};
