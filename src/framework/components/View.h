#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/components/SingletonMB.h"

namespace MorvekPackages::Tech {

/// A screen that fades in and out on scaled time, and can't be used while it does. It starts hidden.
template <class T>
class View : public SingletonMB<T> {
public:
    using StateEvent = Event<>;

    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;
    Ref<Ui::Group> m_Group;
    StateEvent OnHide, OnShow, OnTransitionFinished;

    /// Where the last fade was heading.
    bool IsVisible() const { return m_Visible; }

    /// Fades from nothing, even when it is visible. `caller` names who opened it.
    virtual void Show(std::string_view /*caller*/ = {}) {
        Transition(true);
        OnShow.Raise();
    }

    virtual void Hide() {
        if (m_Visible) Transition(false);
        OnHide.Raise();
    }

protected:
    void OnWake() override { Init(); }

    virtual void Init() {
        m_Visible = false;
        m_Group->alpha = 0;
        TakeTouches(false);
    }

    void Transition(bool visible) {
        m_Visible = visible;
        m_StartTime = Time::Now();
        m_InTransition = true;
        m_Duration = visible ? m_FadeInDuration : m_FadeOutDuration;
        m_Group->interactable = false;
        // A button under a screen that is coming up must not start something behind it.
        m_Group->blocksRaycasts = visible;
    }

    void OnFrame() override {
        if (!m_InTransition) return;

        const float t = m_Duration > 0 ? Math::Clamp01((Time::Now() - m_StartTime) / m_Duration) : 1;
        m_Group->alpha = m_Visible ? t : 1 - t;
        if (t < 1) return;

        m_InTransition = false;
        TakeTouches(m_Visible);
        OnTransitionFinished.Raise();
    }

    bool m_Visible = false;
    bool m_InTransition = false;

private:
    void TakeTouches(bool on) { m_Group->interactable = m_Group->blocksRaycasts = on; }

    float m_StartTime = 0;
    float m_Duration = 0;
};

}  // namespace MorvekPackages::Tech
