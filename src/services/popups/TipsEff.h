#pragma once

#include <string>

#include "engine/scene/Object.h"

/// Pops a one-line tip up and away again.
class TipsEff : public Component {
public:
    Ref<Object> Tips;  ///< its first child is its text

    /// Made on first use, and kept across scenes.
    static Ref<TipsEff> Instance();

    /// Does nothing while a tip is on screen.
    void ShowTipsPanel(const std::string& txt);
    void HideTips() { Hide(Tips); }

    /// The same movements, for a screen that has a tip of its own.
    static void Show(Ref<Object> tip, const std::string& txt);
    static void Hide(Ref<Object> tip);

private:
    static inline Ref<TipsEff> _instance;
};

/// Floats a copy of a template up the screen, one at a time.
class ToastPanel : public Component {
public:
    Ref<Object> Toast;

    void ShowToast(const std::string& data);

private:
    Ref<Object> clone;
};
