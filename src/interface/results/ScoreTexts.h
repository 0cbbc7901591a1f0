#pragma once

#include "framework/Vocabulary.h"

namespace Ui {
class Group;
class Image;
class Text;
}  // namespace Ui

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
