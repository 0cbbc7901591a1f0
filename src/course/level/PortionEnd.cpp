/*
 * Announces its portion by an event at the first exit; SetMyPortion must have run before then.
 */
#include "course/level/PortionEnd.h"

#include "course/level/LevelPortion.h"
#include "engine/physics/Collider.h"

void PortionEnd::OnTriggerExit(Collider&) {
    if (std::exchange(isTriggered, true)) return;
    collider->SetEnabled(false);
    addPortionToDestroyQueue->Raise(myPortion->Owner());
    SetActive(false);
}
