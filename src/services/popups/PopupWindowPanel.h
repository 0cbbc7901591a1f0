#pragma once

#include <functional>

#include "framework/Vocabulary.h"

/// The offer of a free skin, which the start button passes through.
// TODO: the offer. Until it exists, it is never due.
class PopupWindowPanel : public Component {
public:
    static inline std::function<void()> CloseCallBack;
    static inline int ShowNum = 0;

    static void Show() {
        if (CloseCallBack) CloseCallBack();
    }
};
