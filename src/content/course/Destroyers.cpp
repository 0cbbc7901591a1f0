#include "content/course/Destroyers.h"

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Prop.h"
#include "course/level/Destroyer.h"
#include "framework/util/Layers.h"

namespace {

/// Until the race places it, it waits far from any course.
Prop DestroyerVolume(std::string name, Ref<Object> parent, Vec3 size) {
    const Prop volume = Object::Create(std::move(name), parent);
    volume->SetPosition({-1000, -1000, 0});
    volume.OnLayer(Layers::DESTROYER).Trigger(size).KinematicBody();
    return volume;
}

}  // namespace

Ref<Object> AddDestroyers(const Kit& kit, Ref<Object> parent) {
    // Long enough that it passes nothing over in one step, and tall and deep enough for both courses.
    const Prop behind = DestroyerVolume("Destroyer behind", parent, {2, 400, 40});
    const auto follower = behind.Add<DestroyerFollowPlayer>();
    Listen(follower, kit.channels.racersCreated, &DestroyerFollowPlayer::Init);
    Listen(follower, kit.channels.playerReachedCheckpoint, &DestroyerFollowPlayer::OnCheckPointTriggeredPLAYER);
    Listen(follower, kit.channels.opponentReachedCheckpoint, &DestroyerFollowPlayer::OnCheckPointTriggeredOPPONENT);

    const Prop below = DestroyerVolume("Destroyer below", parent, Vec3(1));
    below.Add<Destroyer>();
    return below;
}
