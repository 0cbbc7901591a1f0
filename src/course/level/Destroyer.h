#pragma once

#include "framework/Vocabulary.h"

/// A trigger that switches off what enters it: a whole portion for its end marker, else the body or the collider.
class DestroyerBase : public QvMonoBehaviour {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Lies under the course and catches what falls.
class Destroyer : public DestroyerBase {};

/// Trails the slower racer's last checkpoint, clearing away the course that nobody can return to.
class DestroyerFollowPlayer : public DestroyerBase {
public:
    /// `opponent` may be none.
    void Init(Ref<Object> player, Ref<Object> opponent);
    void OnCheckPointTriggeredPLAYER(Vec3 position) { Advance(checkpointPositionPLAYER, position); }
    void OnCheckPointTriggeredOPPONENT(Vec3 position) { Advance(checkpointPositionOPPONENT, position); }
    void UpdatePosition();

private:
    void Advance(Vec3& furthest, Vec3 reached);

    Vec3 checkpointPositionPLAYER{-1000, 0, 0};
    Vec3 checkpointPositionOPPONENT{-1000, 0, 0};
    bool hasOpponent = false;
    bool isInit = false;
};
