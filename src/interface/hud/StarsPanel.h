#pragma once

// A level's rating, of three stars counted in halves.

#include <array>

#include "framework/settings/MenuSettings.h"

namespace Ui {
class Canvas;
class Group;
class Image;
}  // namespace Ui

/// One star of the panel.
class StarElement : public Component {
public:
    Ref<Quorvane::Internal::Settings::UI::StarPanelSettings> settings;
    Ref<Ui::Image> emptyWhite, fullYellow;
    bool isCompleted = false;

    void Setup();
    void Init();
    void Show(float delay);
    /// In halves. A star that was filled ignores it.
    void SetValue(int count);
    void AnimFullYellow();
    void AnimOutFullYellow();
    void ForceFullYellowValue(float v);
};

/// Three stars that are either gained by halves, or full at the start and lost by halves.
class StarsPanel : public Component {
public:
    static constexpr int AllHalves = 6;

    Ref<Ui::Canvas> _canvas;
    Ref<QvGameEvent> starsFullEvent, starsEmptyEvent;
    std::array<Ref<StarElement>, 3> starElements;
    Ref<Ui::Group> canvasGroup;
    int count = 0;  ///< halves

    void Init();
    void Show();
    void Hide();

    void AddStars(float stars);
    void RemoveStars(float stars);
    void Add1Half();
    void Remove1Half();
    void Add1HalfStar() { Add1Half(); }
    void Remove1HalfStar() { Remove1Half(); }

    // Listeners
    void OnGameManagerStarted() { Init(); }
    void SHOW_STAR_PANEL_EVENT() { SetShown(true); }
    void HIDE_STAR_PANEL_EVENT() { SetShown(false); }
    void DO_FORCE_STAR_VALUE_EVENT(float forcedValue);
    void DO_ADD_STARS_EVENT(float valueToAdd);

private:
    void OnWake() override;
    void SetShown(bool shown);
};

/// A star that stands over a point of a bar, for as long as the bar hasn't passed it.
class StarFillIconParent : public Component {
public:
    Ref<Ui::Image> star;
    float value = 0;  ///< its point of the bar, 0 to 1
    /// Once passed, it falls and never comes back.
    bool weLoseStars = false;

    void Init(float threshold, bool loseStars);
    void Check(float progression);
    /// Whether the star is still there.
    bool IsEnabled() const;

private:
    Vec3 starPosition{0};
    Color color;
    bool alreadyAnim = false;
    bool isInit = false;
};
