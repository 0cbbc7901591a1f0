#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/Vocabulary.h"

/// A canvas that is one gradient, from top to bottom.
class CanvasBackground : public QvMonoBehaviour {
public:
    Ref<Ui::GradientEffect> gradientEffect;
    Ref<Ui::Group> canvasGroup;

    /// Both calls also show a gradient that was hidden.
    void SetColor(Color top, Color bottom) {
        gradientEffect->top = top;
        gradientEffect->bottom = bottom;
        gradientEffect->Owner().SetActive(true);
    }
    /// 0 is the top.
    Color GetColor(int color) {
        gradientEffect->Owner().SetActive(true);
        return color == 0 ? gradientEffect->top : gradientEffect->bottom;
    }
};
