#pragma once

// What the screens of the reward modules share.

#include "content/meta/Prizes.h"
#include "content/ui/Widgets.h"
#include "meta/RewardModules/RVModule.h"
#include "meta/RewardModules/RVWrapper.h"

class AnimationClip;
struct MenuCanvas;

/// Where a module is built.
struct ModuleSite {
    const Kit& kit;
    const MenuCanvas& menu;
    Ref<RVWrapper> wrapper;
};

Ref<RVModule> AddChestRoom(const ModuleSite& site);
Ref<RVModule> AddFreeChest(const ModuleSite& site);
Ref<RVModule> AddWheel(const ModuleSite& site);

namespace Widgets {

/// A place for the modules' coins to fly from.
class CoinSource : public Component {
public:
    void Use() { RVWrapper::Instance()->CoinParent->Owner().SetPosition(Owner().Position()); }
};

/// An inactive page over the whole screen.
PieceOf<Ui::Group> ModulePage(const ModuleSite& site, std::string name, Color top, Color bottom);
/// Gives a module its prizes, a claim popup and an empty hub.
void FitModule(const ModuleSite& site, RVModule& module, const Prizes::Draw& prizes);

/// Shows `part` only while the module waits to be played.
void ShowWhileIdle(Parent part, Ref<RVModule> module);
/// Adds a state to the module's hub, whose buttons start hidden.
void AddHubState(RVModule& module, std::string name, const std::vector<Ref<Ui::Button>>& buttons);
/// The video button at height `y`, and under it the way to decline, which is returned for the caller to bind.
Ref<Ui::Button> AddVideoOffer(Parent stage, Ref<RVModule> module, std::string text, float y);
/// The sum of the coins that the module has given since it opened, as in "+50".
PieceOf<Ui::Frame> Winnings(Parent stage, Ref<RVModule> module);

struct ChestParts : Ref<Ui::Frame> {
    Ref<Object> body, lid, inside, light;

    /// Each keys a whole clip.
    AnimationClip& Rest(AnimationClip& clip) const;
    AnimationClip& Shake(AnimationClip& clip) const;
    /// The lid flies up at `at` seconds.
    AnimationClip& Burst(AnimationClip& clip, float at) const;
};
/// A chest that can open. `look` is "oak" or "royal".
Piece<ChestParts> ChestPicture(Parent parent, std::string_view look, float size);

}  // namespace Widgets
