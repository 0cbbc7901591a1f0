#pragma once

#include "engine/scene/Object.h"

enum class PanelType { ResultPanel, UnLockItemPanel, UnlockSkinPanel, ExitPanel, OfflinePanel };

/// Tells the distribution channel where each kind of panel leaves room for a native ad.
class YuansRect : public Component {
public:
    static constexpr int UIWidth = 1080, UIHeight = 1920;

    static inline Ref<YuansRect> Instance;
    /// How the reference screen fits the real one.
    static inline float scaleV = 1, scaleH = 1, offsetV = 0, offsetH = 0;

    int Width = 900, Height = 650;
    Vec2 LeftTop{-450, 260};  ///< from the middle of the reference screen

    void ShowYuans(PanelType kind);
    void CloseYansAd() const;

private:
    void OnWake() override;
    static void FitToScreen();
};
