/*
 * Publishes its object's audio source in a static field at start, so Play and Stop need no
 * instance.
 */
#include "framework/components/BGMAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

void BGMAudio::OnStart() {
    Owner().KeepAcrossScenes();
    bgm = Owner().Get<AudioSource>();
}

void BGMAudio::Play() {
    if (bgm) bgm->Play();
}

void BGMAudio::Stop() {
    if (bgm) bgm->Stop();
}
