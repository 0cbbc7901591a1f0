#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Vocabulary.h"
#include "interface/menu/HomeButton.h"

/// A home button with a notification mark. It hides by its canvas, so that its object stays active.
class CanvasHomeButton : public HomeButton {
public:
    Ref<GlobalBool> gameHasStarted;
    Ref<Object> Notification;
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Raycaster> graphicRaycaster;

    void HideButton() override { SetShown(false); }
    void DOEnableCanvas() override { SetShown(true); }

protected:
    /// Its feature is switched on, and has its manager.
    virtual bool IsAvailable() const = 0;

    void SetShown(bool shown) {
        canvas->SetEnabled(shown);
        graphicRaycaster->SetEnabled(shown);
    }

private:
    void OnWake() override {
        Notification->SetActive(false);
        OnEnable();
    }

    void OnEnable() override {
        if (!IsAvailable()) HideButton();
    }
};
