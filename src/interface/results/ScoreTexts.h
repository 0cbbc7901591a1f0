#pragma once

#include <string>

#include "framework/Vocabulary.h"
#include "framework/pools/PooledPrefabMonobehavior.h"

namespace Ui {
class Group;
class Image;
class Text;
}  // namespace Ui

/// A pooled text that rises and fades: points won, or a word of praise.
class ITextScoreInGame : public PooledPrefabMonobehavior {
public:
    Ref<Ui::Text> text;
    bool isUI = false;  ///< on the menu canvas, not in the world
    Color colorScore = Color::White, colorPerfectText = Color::White;

    Ref<ITextScoreInGame> INIT(const std::string& s, Vec3 position);
    void DOEnable();
    void SetColorScore();
    void SetColorPerfectText();

private:
    void OnDisable() override;
};

/// The best score under a crown, between races. It removes itself unless scores are displayed.
class UITextBestScore : public Component {
public:
    Ref<GlobalInt> bestScore;
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Text> textBestScore;
    Ref<Ui::Image> imageCrown;
    Ref<GlobalBool> displayTextScore;

    void OnGameManagerStarted();
    void OnLevelCompleted(int level, bool isSuccess, int score);
    void OnGameStarted(bool isStarted);

private:
    void OnWake() override;
    void OnStart() override { OnGameManagerStarted(); }
    void SetShown(bool shown);
};
