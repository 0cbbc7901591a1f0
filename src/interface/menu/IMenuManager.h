#pragma once

#include <functional>
#include <string>

#include "framework/Vocabulary.h"

/// The menus.
// TODO: the whole manager. Until it exists these show nothing, and every offer to continue is declined.
class IMenuManager : public Component {
public:
    static void DOCongrats(const std::string& /*text*/) {}
    static void DOCongratsLONG(const std::string& /*text*/) {}
    static void AnimOutTextComboCount(float /*duration*/, float /*delay*/) {}
    static void ShowPopupContinue(const std::function<void(bool)>& answer) {
        if (answer) answer(false);
    }
};
