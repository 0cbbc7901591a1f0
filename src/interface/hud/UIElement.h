#pragma once

#include "framework/Vocabulary.h"
#include "framework/util/SUtil.h"

/// Something that is shown and hidden through its group, and may move while it is shown.
class UIElement : public Component {
public:
    Ref<Ui::Group> canvasGroup;

    virtual void Show() {
        FadeIn();
        StartAnim();
    }
    virtual void FadeIn() { SUtil::EnableCG(canvasGroup); }
    virtual void StartAnim() {}

    virtual void Hide() {
        FadeOut();
        StopAnim();
    }
    virtual void FadeOut() { SUtil::DisableCG(canvasGroup); }
    virtual void StopAnim() {}
};
