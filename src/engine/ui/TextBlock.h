#pragma once

#include <limits>
#include <span>

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"

class Sprite;

namespace Ui {

class Painter;

/// Letters set in lines. It is measured in ems, so it can be painted at any size.
class TextBlock {
public:
    static constexpr float NoWrapping = std::numeric_limits<float>::infinity();

    /// One coat of paint: the letters themselves, their outline, or their shadow.
    struct Coat {
        Color color;
        float growth = 0;  ///< beyond the letters' own edge
        Vec2 offset{0};
        bool isFace = true;  ///< it has the icons and the colours of the tags
    };

    TextBlock() = default;
    /// Lines break after spaces and between Chinese characters, and inside a word only when it is longer than a line.
    TextBlock(const std::vector<Letter>& letters, float maxWidth, float lineSpacing = 1);

    Vec2 Size() const { return size; }
    bool SplitsAWord() const { return splitsAWord; }

    void Paint(Painter& painter, const Rect& area, Vec2 alignment, float fontSize, const Coat& coat,
               std::span<const Ref<Sprite>> icons = {}) const;

private:
    struct SetLetter {
        Letter letter;
        float x = 0;
    };
    struct Line {
        std::vector<SetLetter> letters;
        float width = 0;
        float baseline = 0;  ///< below the top of the block
    };

    std::size_t EndOfLine(const std::vector<Letter>& letters, std::size_t first, float maxWidth);
    void AddLine(std::span<const Letter> letters, float lineSpacing);

    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsAWord = false;
};

}  // namespace Ui
