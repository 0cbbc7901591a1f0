#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// The background music: the audio source on its object, kept across scenes.
class BGMAudio : public Component {
public:
    static inline Ref<AudioSource> bgm;

    /// Both do nothing until the component has started.
    static void Play();
    static void Stop();

private:
    void OnStart() override;
};
