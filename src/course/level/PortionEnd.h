#pragma once

#include "framework/Vocabulary.h"

class LevelPortion;

/// The trigger at the end of a portion. It reports the first thing to leave it, and switches itself off.
class PortionEnd : public QvMonoBehaviour {
public:
    Ref<Collider> collider;
    Ref<QvGameEventGameObject> addPortionToDestroyQueue;

    void SetMyPortion(Ref<LevelPortion> portion) { myPortion = portion; }

private:
    void OnTriggerExit(Collider& other) override;

    Ref<LevelPortion> myPortion;
    bool isTriggered = false;
};
