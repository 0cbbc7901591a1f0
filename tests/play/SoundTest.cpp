/*
 * Plays an effect and the music in the race scene, then switches sound off, and repeats this in a
 * second run to show that both are back at launch.
 */
#include "engine/scene/Scenes.h"
#include "framework/components/BGMAudio.h"
#include "framework/feedback/SoundManager.h"
#include "support/PlayTest.h"

namespace {

using Hearing = PlayTest;

TEST_F(Hearing, EffectsAndMusicAreReadyForTheRaceEvenIfLastSwitchedOff) {
    for (int run = 0; run < 2; ++run) {
        Play([](Session& game) {
            ASSERT_TRUE(game.WaitFor(10, [] { return Scenes::ActiveName() == "Race"; }));
            // Empties the journal so that sounds from startup don't count.
            game.TakeJournal();
            SoundManager::PlayFX("SOUND COIN");
            BGMAudio::Play();
            EXPECT_THAT(Journal::Take(Journal::Kind::Sound), testing::ElementsAre("SOUND COIN", "MUSIC"));
            SoundManager::instance->OnClicked();
        });
    }
}

}  // namespace
