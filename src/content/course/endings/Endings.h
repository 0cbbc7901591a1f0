#pragma once

#include "content/course/Prop.h"

class EndGameStadiumManager;
class Kit;
class ParticleSystem;
struct MenuCanvas;

/// What stands beyond the finish line. Each ending is made under `line`, switched off, for the selector to choose from.
namespace Endings {

/// The plain ground beyond the line, which they all share.
inline constexpr float RunOff = 12;
/// How far below it the jump's landing field lies.
inline constexpr float FieldDrop = 2.5f;

Ref<Object> AddJump(const Kit& kit, const Prop& line);
Ref<Object> AddChest(const Kit& kit, const Prop& line);
Ref<Object> AddPodium(const Kit& kit, const Prop& line);

/// Makes the success panel wait for the ending. Call it once the panel has its claim panel.
void HoldSuccessPanel(const MenuCanvas& menu);

/// A template, with its origin on the line of the lane next to it.
Ref<EndGameStadiumManager> BuildStadium(const Kit& kit, float fieldLength);

/// The root of an ending, with a trigger that begins at the line and that no leap gets over.
Prop AddEntrance(const Prop& line, std::string name);
/// A fountain of coloured paper that plays while its object is on. It starts off.
Ref<ParticleSystem> AddConfetti(const Prop& parent, Vec3 position);
/// A single burst of tumbling coins, whenever its object is switched on. It starts off.
Ref<ParticleSystem> AddCoinBurst(const Prop& parent, Vec3 position, int count);

}  // namespace Endings
