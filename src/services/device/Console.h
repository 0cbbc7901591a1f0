#pragma once

#include <string>

#include "engine/ui/Overlay.h"

/// An on-screen console that the device's test components write their progress into. The hidden tools bring one.
class Console : public Ui::OverlayDrawer {
public:
    virtual void Append(const std::string& append, bool newline) = 0;
};
