#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// The menu manager as the race, the course and the wrapper see it: they rank below the menus, and ask them only for
/// words over the race and for the continue offer. The first menu manager to wake is `current`; with none, each does
/// nothing, and the offer answers no.
class MenuManagerBase : public Component {
public:
    static inline Ref<MenuManagerBase> current;

    static void ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
        if (current) {
            current->_ShowPopupContinue(onRewardedVideoSuccess);
        } else if (onRewardedVideoSuccess) {
            onRewardedVideoSuccess(false);
        }
    }

    /// A short word of praise, which old devices go without.
    static void DOCongrats(const std::string& s) {
        if (current) current->_DOCongrats(s);
    }
    static void DOCongratsLONG(const std::string& s) {
        if (current) current->_DOCongratsLONG(s);
    }
    /// A long congratulation is left to play to its end.
    static void AnimOutTextComboCount(float duration, float delay) {
        if (current) current->_AnimOutTextComboCount(duration, delay);
    }

protected:
    virtual void _ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) = 0;
    virtual void _DOCongrats(const std::string& s) = 0;
    virtual void _DOCongratsLONG(const std::string& s) = 0;
    virtual void _AnimOutTextComboCount(float duration, float delay) = 0;
};
