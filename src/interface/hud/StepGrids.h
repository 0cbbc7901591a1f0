#pragma once

// Rows of cells that show progress step by step.

#include "interface/hud/UIProgression.h"

class Sprite;
namespace Ui {
class Canvas;
}

/// One cell of the progress grid.
class GridProgressionElement : public QvMonoBehaviour {
public:
    enum class STATE { DEFAULT, ACTIVATED };

    STATE state = STATE::DEFAULT;
    Ref<Ui::Image> imageLineBackground;
    Ref<Object> unlockedGO;
    Ref<Ui::Image> imageBorderUNLOCKED, imageFillUNLOCKED, imageStar;
    Ref<Object> lockedGO, reflectGO;
    Ref<Ui::Image> imageFillLOCKED;
    Ref<Ui::Canvas> myCanvas;
    /// The sorting order of the canvas around it, which its own orders count from.
    int baseOrder = 0;

    void Setup();
    void SetActivated() { SetState(STATE::ACTIVATED); }
    void SetDefault();
    void ActivateStar(bool activate);
    void SetSortingOrder(int order);

private:
    void SetState(STATE next);
};

/// The progress display that lights a cell for each step, between two round ends.
class UIGridManager : public UIProgression {
public:
    static constexpr float tweenScale = 0.25f, tweenDuration = 0.12f, tweenDelay = 0.06f;

    std::vector<Ref<GridProgressionElement>> gridProgressionElements;
    std::vector<Ref<GridProgressionElement>> list;  ///< those in use
    Ref<QvGameEventBool_OnGridStepCompleted> OnGridProgressionStepCompleted;
    Ref<Ui::Image> imageRoundLeft, imageRoundLeftBorder, imageRoundRight, imageRoundRightBorder;
    Ref<Ui::Image> imageLineBackground;
    Ref<Ui::Text> textCurrentLevel, textNextLevel;

    using UIProgression::ForceProgression;
    using UIProgression::Increment;
    void Init(int currentLevel, int stepCount) override;
    void Setup() override;
    void Increment(bool isPerfect) override;
    void Increment() override { Increment(false); }
    void ForceProgression(int currentProgressionInt) override;
    void DecrementProgression(int amount) override;
    void DecrementProgression(float amount) override { DecrementProgression(Math::SaturateToInt(amount)); }
    void OnLevelCompleted(int level, bool success, int levelScore) override;
    void OnGameHasStarted(bool gameHasStarted) override;

    void DOScale(Ref<Object> t);
    void SetCompleted();
    void SetColorRoundLeft(Color c);
    void SetColorRoundRight(Color c);

private:
    void SetStep(int step, bool withStar);
    void Light(int index, bool withStar);
};

/// One level of the row that leads to a bonus level.
class UIGridStepToBonusElement : public QvMonoBehaviour {
public:
    Ref<Ui::Image> outline, inner, iconValidatedLevel;
    // Each of these may be absent.
    Ref<Ui::Image> imageIconBonus, iconCurrentPosition;
    Ref<Ui::Text> textBonus;
};

/// Before a race, counts the levels up to the next bonus level. It removes itself unless its settings ask for it.
class UiGridStepToBonus : public QvMonoBehaviour {
public:
    /// From one cell to the next.
    static constexpr float CellPitch = 53.75f;
    static constexpr float LineThickness = 12;

    Ref<Object> containerBar;
    Ref<GlobalInt> totalSteps;
    Ref<GlobalInt> currentStep;       ///< written here; 0 on a bonus level
    Ref<Ui::Text> textCurrentLevel1;  ///< may be absent
    std::vector<Ref<UIGridStepToBonusElement>> list;
    Ref<Sprite> InnerSprite_yellow, InnerSprite_gray;
    /// The line through the levels done.
    Ref<Ui::Frame> ImageLineBackground;

    void Init(int /*currentLevel*/, int /*steps*/) { Setup(); }
    void OnGameManagerStarted();
    void OnGameHasStarted(bool gameHasStarted);
    void Setup();

private:
    void OnWake() override;
};
