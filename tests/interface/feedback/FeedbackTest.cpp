/*
 * Drives sound effects, music, button clicks and haptic patterns, and reads the outcome back from
 * the journal, where a played sound or a felt pattern leaves its name. SoundTest builds a boot
 * scene whose effects stay silent until BecomeReady sets the handler's flag, so a test that
 * expects sound calls it first. Heard and Felt empty the journal of their kind as they read it, so
 * a check covers what happened since the one before.
 */
#include "content/Kit.h"
#include "content/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/components/BGMAudio.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "interface/feedback/ButtonVibrate.h"
#include "interface/feedback/SoundButtons.h"
#include "platform/Journal.h"
#include "services/abtest/ABTestHandler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        Scenes::Add("Boot", [this] {
            // Only the handler's two statics matter here, so it never wakes.
            ABTestHandler::instance = Object::CreateTemplate("Handler")->Add<ABTestHandler>();
            ABTestHandler::isInit = false;
            AddSoundManager(kit, nullptr);
            AddMusic(kit);
        });
        Scenes::Add("Empty", [] {});
        Scenes::Load(0);
        RunFrames();
        // The event arrives while isInit is still false, so it does not start the effects by
        // itself; BecomeReady sets the flag and allows six frames for it to be noticed.
        kit.channels.abTestInitialized->Raise();
    }

    void BecomeReady() {
        ABTestHandler::isInit = true;
        RunFrames(6);
    }
    static std::vector<std::string> Heard() { return Journal::Take(Journal::Kind::Sound); }
    static auto Sounding() {
        return std::ranges::count_if(Object::FindAll<AudioSource>(), [](auto s) { return s->IsPlaying(); });
    }

    const Kit kit;
};

TEST_F(SoundTest, EffectsAreSilentUntilTheHandlerIsReadyThenOverlapAndAreReused) {
    RunFrames(20);
    SoundManager::PlayFX("SOUND COIN");
    BecomeReady();
    // The coin requested before readiness is dropped, not queued: the journal is still empty after
    // BecomeReady, and an unknown name adds nothing.
    SoundManager::PlayFX("NO SUCH SOUND");
    EXPECT_THAT(Heard(), IsEmpty());

    for (int round = 0; round < 3; ++round) {
        SoundManager::PlayFX("SOUND COIN");
        SoundManager::PlayFX("SOUND COIN");
        EXPECT_EQ(Sounding(), 2);
        EXPECT_THAT(Heard(), ElementsAre("SOUND COIN", "SOUND COIN"));
        RunSeconds(1);
    }
    // Six coins were played, yet two effect sources remain beside the music, so later rounds took
    // over the sources that had finished.
    EXPECT_EQ(Object::FindAll<AudioSource>(Search::All).size(), 3u) << "two coins and the music";
}

TEST_F(SoundTest, ASceneLoadEndsTheEffectsButNotTheMusic) {
    BecomeReady();
    BGMAudio::Play();
    SoundManager::PlayFX("SOUND FANFARE");
    SoundManager::PlayFX("SOUND CLAP");
    SoundManager::StopFX("SOUND CLAP");
    // With the clap stopped, the music and the fanfare are still playing; the load then leaves the
    // music alone.
    EXPECT_EQ(Sounding(), 2);
    Scenes::Load(1);
    RunFrames(2);
    EXPECT_EQ(Sounding(), 1);
    EXPECT_TRUE(BGMAudio::bgm->IsPlaying());
}

TEST_F(SoundTest, TheSwitchSilencesButtonClicksAndShowsIt) {
    BecomeReady();
    const Ref<Ui::Button> button = Spawn<Ui::Button>();
    button->Owner().Add<ButtonOnClickedSound>();
    const Ref<UIButtonSound> toggle = Spawn<UIButtonSound>();
    toggle->imageNO = Object::Create("Off");
    RunFrames();

    // Each pass checks the current state and then flips it, so the clicks lead from on to off and
    // back to on.
    for (const bool on : {true, false, true}) {
        button->onClick.Raise();
        EXPECT_EQ(Heard().size(), on ? 1u : 0u);
        EXPECT_EQ(toggle->imageNO->IsActive(), !on);
        EXPECT_EQ(PreferenceCodec::GetBool("ButtonSound"), on);
        toggle->OnClicked();
    }
}

class HapticTest : public EngineTest {
protected:
    Ref<ButtonVibrate> SpawnSwitch() {
        return Spawn<ButtonVibrate>([this](ButtonVibrate& button) {
            button.vibrationEnabled = choice;
            button.vibrateLeft = button.Owner().AddChild("Left");
            button.vibrateRight = button.Owner().AddChild("Right");
        });
    }
    static std::vector<std::string> Felt() { return Journal::Take(Journal::Kind::Haptic); }

    const Ref<GlobalPlayerPrefsBool> choice = Assets::Create<GlobalPlayerPrefsBool>("Vibration");
};

TEST_F(HapticTest, LightPatternsShareAThrottleThatHeavyOnesIgnore) {
    engine.Frame(1);
    HapticHelper::MediumImpact();
    engine.Frame(0.015);
    HapticHelper::LightImpact();
    HapticHelper::HeavyImpact();
    engine.Frame(0.015);
    EXPECT_FALSE(HapticHelper::canHapticLONG());
    // MediumImpact was 0.03 s ago but HeavyImpact just 0.015 s, the gap that dropped LightImpact.
    // Selection still comes through, so a heavy pattern does not restart the light throttle.
    HapticHelper::Selection();
    EXPECT_THAT(Felt(), ElementsAre("MediumImpact", "HeavyImpact", "Selection"));
}

TEST_F(HapticTest, TheSwitchAppliesTheStoredChoiceAndLeavesADeviceThatCannotVibrate) {
    choice->set_value(false);
    const Ref<ButtonVibrate> button = SpawnSwitch();
    RunFrames();
    HapticHelper::Failure();
    EXPECT_FALSE(button->vibrateLeft->IsActive());

    button->OnClicked();
    HapticHelper::Success();
    // The Failure requested while the choice was false would stand here first had it been felt.
    EXPECT_THAT(Felt(), ElementsAre("Success"));
    EXPECT_TRUE(choice->value() && button->vibrateRight->IsActive());

    LocalPhone::Get().canVibrate = false;
    const Ref<ButtonVibrate> useless = SpawnSwitch();
    RunFrames();
    EXPECT_FALSE(useless);
}

}  // namespace
