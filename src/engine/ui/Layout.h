#pragma once

#include <vector>

#include "engine/ui/Frame.h"

namespace Ui {

/// Places the frames of its active children, at the end of every frame in which it is shown.
class Layout : public Widget {
public:
    Padding padding;
    /// Where the children sit when they leave room.
    Vec2 alignment = Anchor::Center;
    /// Its own frame takes the size of the children, as the content of a scroll view must.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Places them now.
    void Arrange();

protected:
    /// Where each child goes, measured right and down from the top left of the block that they make together.
    virtual std::vector<Rect> Plan(const std::vector<Ref<Ui::Frame>>& children) const = 0;

private:
    void OnEnable() override;
};

/// Children side by side, each at its own size. A text that doesn't wrap is as wide as its letters; when
/// the row is too short, the last one that can shrink gives way.
class RowLayout : public Layout {
public:
    float spacing = 0;

private:
    std::vector<Rect> Plan(const std::vector<Ref<Ui::Frame>>& children) const override;
};

/// Children from the top down, each at its own size. A text that wraps and doesn't shrink is as tall as its lines.
class ColumnLayout : public Layout {
public:
    float spacing = 0;

private:
    std::vector<Rect> Plan(const std::vector<Ref<Ui::Frame>>& children) const override;
};

/// Children in equal cells, row by row.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 is as many as its width holds.
    int columns = 0;

private:
    std::vector<Rect> Plan(const std::vector<Ref<Ui::Frame>>& children) const override;
};

/// Brings every canvas and layout up to date now, shown or not, for code that is about to read positions.
void UpdateLayouts();

}  // namespace Ui
