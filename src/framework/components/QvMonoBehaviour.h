#pragma once

#include "engine/scene/Object.h"

namespace Quorvane::Internal {

/// The base of the game's own components.
class QvMonoBehaviour : public Component {
public:
    Ref<Object> transform() const { return Owner(); }

    virtual void SetActive(bool b) { Owner().SetActive(b); }
};

/// One that is a part of the interface.
class QvUIMonoBehaviour : public QvMonoBehaviour {};

/// One that sits at the root of a template.
class PrefabMonoBehavior : public QvMonoBehaviour {};

}  // namespace Quorvane::Internal
