#pragma once

#include "engine/scene/Object.h"

/// Makes the root it stands on outlive scenes, from the moment it wakes. Copies of a template are kept too.
class KeptAcrossScenes : public Component {
private:
    void OnWake() override { Owner().KeepAcrossScenes(); }
};
