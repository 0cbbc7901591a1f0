#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Mesh;
class Sprite;

namespace Ui {
class Image;
}

/// Shows the face of whatever the player's racer wears, known by the mesh of its body.
class WornFace : public Component {
public:
    struct Face {
        Ref<Mesh> body;
        Ref<Sprite> picture;
    };

    std::vector<Face> faces;
    Ref<Ui::Image> image;

    void OnSkinUpdated(Ref<Object> skin, bool isPlayer);
};
