#pragma once

#include <string>

#include "framework/Vocabulary.h"
#include "framework/pools/PooledPrefabMonobehavior.h"

namespace Ui {
class Text;
}  // namespace Ui

/// A pooled text that rises and fades: points won, or a word of praise.
class ITextScoreInGame : public PooledPrefabMonobehavior {
public:
    Ref<Ui::Text> text;
    bool isUI = false;  ///< on the menu canvas, not in the world
    Color colorScore = Color::White, colorPerfectText = Color::White;

    Ref<ITextScoreInGame> INIT(const std::string& s, Vec3 position);
    void DOEnable();
    void SetColorScore();
    void SetColorPerfectText();

private:
    void OnDisable() override;
};
