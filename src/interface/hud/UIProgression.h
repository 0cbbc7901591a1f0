#pragma once

// The progress displays of the in-game panel: their base, and the two that are bars.

#include <array>
#include <vector>

#include "framework/settings/MenuSettings.h"

class StarFillIconParent;
class StarsPanel;
namespace Ui {
class Frame;
class Image;
class Text;
}  // namespace Ui

/// Shows the level, the score, and how many of the level's steps are done. A full display wins the level.
class UIProgression : public QvMonoBehaviour {
public:
    using MenuSettings = Quorvane::Internal::Settings::UI::MenuManagerSettings;

    Ref<GlobalGameObject> uiProgressionBarRoundLeftGO, uiProgressionBarRoundRightGO;
    Ref<QvGameEvent> barTweenScaleInStart, barTweenScaleInEnd, barTweenScaleOutStart, barTweenScaleOutEnd;
    Ref<GlobalInt> score;
    Ref<GlobalBool> displayTextScore;
    /// Written here, for the points that float up from the score.
    Ref<GlobalVector3> textScoreAnchoredPosition, textScorePosition;
    Ref<QvGameEvent_OnProgressionCompleted> progressionCompletedEvent;
    bool completed = false;

    /// The part that unfolds when the race starts.
    Ref<Ui::Frame> containerBar;
    // Each of these may be absent.
    Ref<Ui::Text> textLevel;   ///< during the race
    Ref<Ui::Text> textLevel1;  ///< before it
    Ref<Ui::Text> textScore, textScore1;
    int currentStep = 0, steps = 0;

    static MenuSettings& settings() { return *MenuSettings::instance(); }

    virtual void Init(int currentLevel, int stepCount);
    virtual void HideTextScore();
    virtual void ShowTextScore();
    virtual void Setup();
    virtual void Increment(float /*pourcentToAdd*/) {}
    virtual void Increment(bool /*isPerfect*/) {}
    virtual void Increment() {}
    virtual void ForceProgression(float /*currentProgression*/) {}
    virtual void ForceProgression(int /*currentProgressionInt*/) {}
    virtual void DecrementProgression(int /*amount*/) {}
    virtual void DecrementProgression(float /*amount*/) {}
    virtual void OnLevelCompleted(int /*level*/, bool /*success*/, int /*score*/) {}
    virtual void DOSetupForBonusLevel() {}
    virtual void OnGameManagerStarted();
    virtual void OnGameHasStarted(bool isStarted);

    void DOOnStart();
    void OnScoreUpdated();
    void On_TouchStart();

protected:
    void OnWake() override;
    void OnEnable() override { OnGameManagerStarted(); }

private:
    void Unfold();
    void FoldAway();

    bool tweenScaleTextScoreIsTweening = false;
};

/// A plain bar between two round ends.
class FillImage : public UIProgression {
public:
    Ref<Ui::Image> fillImage;
    Ref<Ui::Image> imageRoundLeft, imageRoundRight;
    Ref<Ui::Text> textCurrentLevel, textNextLevel;
    Ref<GlobalBool> forceFillImageProgressionToOneWhenSuccess;

    using UIProgression::ForceProgression;
    using UIProgression::Increment;
    void Init(int currentLevel, int stepCount) override;
    void Increment(float pourcentToAdd) override;
    void Increment() override { Increment(steps > 0 ? 1.f / static_cast<float>(steps) : 1.f); }
    void ForceProgression(float currentProgression) override;
    void DecrementProgression(int amount) override { DecrementProgression(static_cast<float>(amount)); }
    void DecrementProgression(float amount) override { Increment(-amount); }
    void OnLevelCompleted(int level, bool success, int levelScore) override;

    void AnimFillImage();
    void SetColorSuccess();

private:
    void OnWake() override;
    void OnStart() override;
    void ApplyTarget();

    float _currentProgression = 0;
    Color unreachedColor;
};

/// A bar with an icon and a count of steps. Three stars stand over it, and fall as it passes them.
class FillImageWithIcon : public UIProgression {
public:
    std::vector<Ref<Ui::Image>> imagesOutline, imageBack;
    Ref<Ui::Text> textProgression;
    Ref<Ui::Image> icon, iconBonus;
    Ref<Object> iconParent;
    std::vector<Ref<Object>> iconToShowOrNot;
    Ref<StarsPanel> starsPanel;
    Ref<Ui::Image> fillImage;
    std::array<Ref<StarFillIconParent>, 3> starParents;
    Ref<GlobalBool> forceFillImageProgressionToOneWhenSuccess;

    using UIProgression::ForceProgression;
    using UIProgression::Increment;
    void Init(int currentLevel, int stepCount) override;
    void Setup() override;
    void Increment() override;
    void ForceProgression(int currentProgressionInt) override;
    void DecrementProgression(int amount) override;
    void DecrementProgression(float amount) override { DecrementProgression(Math::SaturateToInt(amount)); }
    void OnLevelCompleted(int level, bool success, int levelScore) override;
    void DOSetupForBonusLevel() override;

    void UpdateText();
    void DOScale(Ref<Object> t);
    void CheckStars();
    void SetCompleted();

private:
    void OnWake() override;
    void SetStep(int step);
    void SetupStars();
    void ShowKeptStars();
    void PaintBack(Color color);

    Vec3 scaleIcon{1};
};
