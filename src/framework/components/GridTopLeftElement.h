#pragma once

#include "engine/scene/Object.h"

namespace Ui {
class Canvas;
class Group;
}  // namespace Ui

/// A button of the column that folds out under the gear.
class GridTopLeftElement : public Component {
public:
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Group> canvasGroup;
};
