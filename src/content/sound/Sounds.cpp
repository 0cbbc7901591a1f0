#include "content/sound/Sounds.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/sound/Synthesiser.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Table.h"
#include "framework/components/BGMAudio.h"
#include "framework/feedback/SoundManager.h"
#include "framework/pools/PooledEffects.h"

namespace {

Ref<AudioClip> MakeClip(const std::string& name, const Sound::Recipe& recipe) {
    return Assets::Create<AudioClip>("Sounds/" + name, recipe.Seconds(), [recipe] { return Sound::Squeezed(recipe); });
}

void RegisterEffect(Ref<AudioClip> clip) {
    const Ref<Object> effect = Object::CreateTemplate(clip->name);
    const Ref<AudioSource> source = effect->Add<AudioSource>();
    source->clip = clip;
    // Nothing is pooled in advance: an instance sounds as soon as it is made.
    effect->Add<QvAudioSource>()->audioSource = source;
    Assets::Register("SoundManager/" + clip->name, effect);
}

}  // namespace

Sounds::Sounds(const Kit&) {
    const Table table = DataFiles::Load("sounds.json");
    const Sound::Instruments instruments = Sound::ReadInstruments(table["instruments"]);
    // Clips are rendered in the order they are made. The music, by far the largest, goes first, while the rest of the
    // game is still small: its notes, held while it is mixed, then never sit beside a whole home screen.
    music = MakeClip("MUSIC", Sound::ReadRecipe(table["music"], instruments));
    const Table effects = table["effects"];
    for (const std::string& name : effects.Keys()) {
        RegisterEffect(MakeClip(name, Sound::ReadRecipe(effects[name], instruments)));
    }
}

void AddSoundManager(const Kit& kit, Ref<Object> parent) {
    kit.Get<Sounds>();
    const Ref<SoundManager> manager = Object::Create("SoundManager", parent)->Add<SoundManager>();
    manager->USE_SOUNDS = kit.flags.Named("USE_SOUNDS");
    manager->Init();
    Listen(manager, kit.channels.abTestInitialized, &SoundManager::OnABTestInitialized);
}

void AddMusic(const Kit& kit) {
    const Ref<Object> object = Object::Create("BGMAudio");
    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->clip = kit.Get<Sounds>().music;
    source->loop = true;
    source->playOnEnable = false;
    object->Add<BGMAudio>();
}
