/*
 * Fixes the layer numbers and the tag, axis and sorting layer names at compile time, so that a
 * misspelt constant fails to compile. A layer is a NamedLayer, which carries its index and its
 * name together and converts to the index by itself; tags, axes and sorting layers are plain
 * strings. The same word can stand in two namespaces with different types, such as Player, which
 * is layer 9 in Layers and a string in Tags.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Layer.h"

/// A layer of the game. It reads as its index: `object->SetLayer(Layers::Ground)`, `Layer::Mask({Layers::Ground})`.
struct NamedLayer {
    int index;
    std::string_view name;

    // Implicit, so a layer can stand where an int is wanted. The index is not a mask: Player gives
    // 9 here, while its Mask() is Layer::Bit(9).
    constexpr operator int() const { return index; }
    constexpr LayerMask Mask() const { return Layer::Bit(index); }
};

namespace Layers {

inline constexpr NamedLayer Default{0, "Default"};
inline constexpr NamedLayer TransparentFX{1, "TransparentFX"};
inline constexpr NamedLayer IgnoreRaycast{2, "Ignore Raycast"};
// The indices skip 3, 6 and 7, so they can't be inferred from the order of the lines.
inline constexpr NamedLayer Water{4, "Water"};
inline constexpr NamedLayer UI{5, "UI"};
inline constexpr NamedLayer DrawingPlane{8, "DrawingPlane"};
inline constexpr NamedLayer Player{9, "Player"};
inline constexpr NamedLayer Spline{10, "Spline"};
inline constexpr NamedLayer FinishingLine{11, "FinishingLine"};
inline constexpr NamedLayer COIN{12, "COIN"};
inline constexpr NamedLayer PANNEAU{13, "PANNEAU"};
// A different layer from Water at 4, though the names differ only in case.
inline constexpr NamedLayer WATER{14, "WATER"};
inline constexpr NamedLayer SPIKE{15, "SPIKE"};
inline constexpr NamedLayer ROPE{16, "ROPE"};
inline constexpr NamedLayer UIObject3D{17, "UIObject3D"};
inline constexpr NamedLayer BoxBall{18, "BoxBall"};
inline constexpr NamedLayer DontDestroyWithDestroyer{19, "DontDestroyWithDestroyer"};
inline constexpr NamedLayer Ground{20, "Ground"};
// Separate from Ground, so a mask meant for both must name both.
inline constexpr NamedLayer GroundNoTeleport{21, "GroundNoTeleport"};
inline constexpr NamedLayer UI_FEATURE_3D_REVIEW{22, "UI_FEATURE_3D_REVIEW"};
inline constexpr NamedLayer PORTION_START_POSITION{23, "PORTION_START_POSITION"};
inline constexpr NamedLayer PORTION_END_POSITION{24, "PORTION_END_POSITION"};
inline constexpr NamedLayer DESTROYER{25, "DESTROYER"};
inline constexpr NamedLayer END{26, "END"};
inline constexpr NamedLayer ObstacleExploded{27, "ObstacleExploded"};

// Lists the layers above in rising index, with the size of 25 deduced from the entries. A new
// layer must be added here too. Because of the skipped indices a position is not an index: Ground
// sits at position 17 but is layer 20.
inline constexpr std::array All{Default,
                                TransparentFX,
                                IgnoreRaycast,
                                Water,
                                UI,
                                DrawingPlane,
                                Player,
                                Spline,
                                FinishingLine,
                                COIN,
                                PANNEAU,
                                WATER,
                                SPIKE,
                                ROPE,
                                UIObject3D,
                                BoxBall,
                                DontDestroyWithDestroyer,
                                Ground,
                                GroundNoTeleport,
                                UI_FEATURE_3D_REVIEW,
                                PORTION_START_POSITION,
                                PORTION_END_POSITION,
                                DESTROYER,
                                END,
                                ObstacleExploded};

}  // namespace Layers

namespace Tags {

// These are pointers to characters: == between two of them compares addresses, not text.
inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* Respawn = "Respawn";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* EditorOnly = "EditorOnly";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Player = "Player";
inline constexpr const char* GameController = "GameController";
inline constexpr const char* FxTemporaire = "FxTemporaire";
inline constexpr const char* Key = "Key";
inline constexpr const char* soldier = "soldier";
inline constexpr const char* CIRCLE = "CIRCLE";
inline constexpr const char* COIN = "COIN";
inline constexpr const char* Spline = "Spline";

}  // namespace Tags

namespace Axes {

inline constexpr const char* Horizontal = "Horizontal";
inline constexpr const char* Vertical = "Vertical";
inline constexpr const char* Fire1 = "Fire1";
inline constexpr const char* Fire2 = "Fire2";
inline constexpr const char* Fire3 = "Fire3";
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Submit = "Submit";
inline constexpr const char* Cancel = "Cancel";
// The text has a space that the identifier can't have.
inline constexpr const char* MouseX = "Mouse X";
inline constexpr const char* MouseY = "Mouse Y";
inline constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";

}  // namespace Axes

namespace SortingLayers {

inline constexpr const char* Default = "Default";

}  // namespace SortingLayers
