/*
 * Plays clips through the mixer into SDL's disk driver and judges the sound by reading back the
 * file it writes. Clips are rendered off the main thread, while the tests run engine frames by
 * hand and the device writes at its own pace, so checks poll until a level or a state is reached.
 * Samples are interleaved, two to a frame, which is why frame counts are doubled. OpenRecorder has
 * to come before any sound that should be recorded, and Mixer::Close before a count that must hold
 * still.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/MemoryUse.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/StorageFaults.h"

namespace {

/// A clip made of these samples, squeezed as the game's are.
Ref<AudioClip> MadeClip(float seconds, std::function<Samples()> make) {
    return Assets::Make<AudioClip>(seconds, [make = std::move(make)] {
        const Samples samples = make();
        return ClipSamples(samples, Mixer::PackOne);
    });
}

class AudioTest : public EngineTest {
protected:
    // Runs before renders and recording are destroyed and before the engine is taken down, so the
    // mixer is closed while what its sounds use still exists.
    ~AudioTest() override { Mixer::Close(); }

    /// Half a second at one level.
    Ref<AudioClip> Hum(float level) {
        return MadeClip(0.5f, [this, level] {
            ++renders;
            return Samples(SampleRate, level);
        });
    }

    static Ref<AudioSource> Play(Ref<AudioClip> clip, bool loop = false) {
        // Clip and loop are set in the spawn callback because the source starts by itself when
        // enabled; set afterwards, they would come after playback had begun.
        return Spawn<AudioSource>([=](AudioSource& source) {
            source.clip = clip;
            source.loop = loop;
        });
    }

    /// SDL's disk driver is a device that writes what it plays to a file.
    bool OpenRecorder() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        return Mixer::Open();
    }

    Samples Recorded() const {
        const std::string bytes = Files::Read(recording).value_or("");
        // A file not yet written reads as empty, and a trailing odd byte is dropped by the
        // division. Copying is skipped when empty, as data() may then be null.
        PackedSamples played(bytes.size() / sizeof(std::int16_t));
        if (!played.empty()) std::memcpy(played.data(), bytes.data(), played.size() * sizeof(std::int16_t));
        Samples samples(played.begin(), played.end());
        // Full-scale 32767 reads back as 1, so a level below 1 has not hit the top.
        for (float& sample : samples) sample /= 32767;
        return samples;
    }

    // Looks only at the last sample written, so it suits sounds of constant level. Frames are run
    // between looks so that changes to a source can reach the mixer. It gives up after 2000 tries
    // of at least 10 ms, about 20 s.
    bool RunUntilLevelIs(float level) {
        for (int tries = 0; tries < 2000; ++tries) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const Samples samples = Recorded();
            if (!samples.empty() && std::abs(samples.back() - level) < 0.01f) return true;
        }
        return false;
    }

    const Files::Path recording = dataFolder.path / "played.raw";
    std::atomic<int> renders = 0;
};

TEST_F(AudioTest, WithNoDeviceASoundLastsItsLengthByTheEngineClockAndCostsNothing) {
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    EXPECT_FALSE(Mixer::Open());
    // Slowed to a tenth, the half-second clip would last 5 s if it went by scaled time. It is
    // still playing at 0.45 s and over by 0.55 s, so it goes by unscaled time.
    Time::SetScale(0.1f);
    const Ref<AudioSource> once = Play(Hum(1)), looping = Play(Hum(1), true);

    RunSeconds(0.45);
    EXPECT_TRUE(once->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    looping->Owner().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_EQ(renders, 0);
}

TEST_F(AudioTest, SoundsReachTheDeviceMixedAndNeverClip) {
    ASSERT_TRUE(OpenRecorder());
    const Ref<AudioClip> clip = Hum(0.6f);
    const Ref<AudioSource> first = Play(clip, true);
    first->volume = 0.5f;
    EXPECT_TRUE(RunUntilLevelIs(0.3f));

    const Ref<AudioSource> second = Play(clip, true);
    EXPECT_TRUE(RunUntilLevelIs(0.9f));
    // 0.6 at half volume is 0.3, and the second voice brings 0.9. At full volume the two would sum
    // to 1.2, past full scale, so the mix is held near 0.95 instead.
    first->volume = 1;
    EXPECT_TRUE(RunUntilLevelIs(0.95f));

    first->mute = true;
    Destroy(second->Owner());
    EXPECT_TRUE(RunUntilLevelIs(0));
    EXPECT_LT(std::ranges::max(Recorded()), 1);
    EXPECT_EQ(renders, 1);
}

TEST_F(AudioTest, ALoopComesInAndGoesOutWithNoStepLargerThanItsOwn) {
    ASSERT_TRUE(OpenRecorder());
    constexpr float Level = 0.6f, Frequency = 220;
    // Starts at its height, as the music starts where its last bar rings on.
    const Ref<AudioSource> source = Play(MadeClip(0.5f,
                                                  [=] {
                                                      Samples samples;
                                                      for (int i = 0; i < SampleRate / 2; ++i) {
                                                          const float wave =
                                                              std::cos(2 * Math::Pi * Frequency * i / SampleRate);
                                                          samples.insert(samples.end(), 2, Level * wave);
                                                      }
                                                      return samples;
                                                  }),
                                         true);
    const auto heardFor = [this](float seconds) {
        for (std::size_t at = Recorded().size(); Recorded().size() < at + 2 * seconds * SampleRate;) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    heardFor(0.3f);
    source->Stop();
    heardFor(0.3f);

    const Samples played = Recorded();
    float largestStep = 0;
    // Compared with the sample two back, which is the same ear one frame earlier.
    for (std::size_t i = 2; i < played.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(played[i] - played[i - 2]));
    }
    // The most a wave of this level moves in one frame is Level * 2 * Pi * Frequency / SampleRate,
    // here with 5% to spare. A start from silence straight to 0.6 would go far over it.
    EXPECT_LT(largestStep, 1.05f * Level * 2 * Math::Pi * Frequency / SampleRate);
    EXPECT_NEAR(std::ranges::max(played), Level, 0.01f);
    EXPECT_EQ(played.back(), 0);
}

TEST_F(AudioTest, StoppingASoundThatHasEndedLeavesItsChannelFitForTheNext) {
    ASSERT_TRUE(OpenRecorder());
    const Ref<AudioSource> once = Play(Hum(0.6f));
    EXPECT_TRUE(RunUntilLevelIs(0.6f));
    EXPECT_TRUE(RunUntilLevelIs(0));
    // The source's voice is already over. Had this late Stop left the channel fading or halted,
    // the loop started next would not reach 0.3.
    once->Stop();

    Play(Hum(0.3f), true);
    EXPECT_TRUE(RunUntilLevelIs(0.3f));
}

TEST_F(AudioTest, ASoundsSamplesAreCountedWhileHeldAndEveryMixedFrameIsCounted) {
    const auto counted = [] { return MemoryUse::Bytes(MemoryUse::Owner::Sounds); };
    const std::int64_t before = counted();
    const std::uint64_t mixedBefore = Mixer::FramesMixed();
    ASSERT_TRUE(OpenRecorder());
    const Ref<AudioClip> clip = Hum(0.6f);
    while (!clip->ReadySamples()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(clip->ReadySamples()->Bytes(), 0);
    EXPECT_EQ(counted() - before, clip->ReadySamples()->Bytes());

    Play(clip);
    EXPECT_TRUE(RunUntilLevelIs(0.6f));
    // Closed before counting, so neither the file nor the frame count can move between the two
    // readings.
    Mixer::Close();
    // Until the mixer is started, the device plays silence of its own that no mixing counts: that, and only that,
    // may come before the counted frames.
    const std::size_t mixed = 2 * (Mixer::FramesMixed() - mixedBefore);
    const Samples played = Recorded();
    ASSERT_LE(mixed, played.size());
    EXPECT_TRUE(std::all_of(played.begin(), played.end() - static_cast<std::ptrdiff_t>(mixed),
                            [](float sample) { return sample == 0; }));
    Destroy(clip);
    RunFrames();
    EXPECT_EQ(counted(), before);
}

TEST_F(AudioTest, ASoundIsHeldSqueezedAndPlaysAsItWould) {
    const auto counted = [] { return MemoryUse::Bytes(MemoryUse::Owner::Sounds); };
    const std::int64_t before = counted();
    ASSERT_TRUE(OpenRecorder());
    const std::size_t size = 2 * SampleRate * 2;
    // Made from samples it holds until then, as a decoded clip is.
    auto made = std::make_shared<const Samples>(size, 0.4f);
    const std::weak_ptr<const Samples> madeFrom = made;
    // The exchange leaves this test's pointer null, so the clip's function is the only owner. The
    // weak pointer can expire only if the clip lets that function go once it has rendered.
    const Ref<AudioClip> clip = MadeClip(2.f, [made = std::exchange(made, nullptr)] { return *made; });
    while (!clip->ReadySamples()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(counted() - before, static_cast<std::int64_t>(size * sizeof(std::int16_t) / 4));
    EXPECT_TRUE(madeFrom.expired()) << "the samples it was made from are still held beside it";

    Play(clip);
    EXPECT_TRUE(RunUntilLevelIs(0.4f));
}

/// A blip and then a long silence, as an effect ends with its echoes died away.
Ref<AudioClip> BlipThenSilence(float level, std::size_t soundingFrames, std::size_t frames) {
    return MadeClip(static_cast<float>(frames) / SampleRate, [=] {
        Samples samples(2 * frames, 0.f);
        std::fill_n(samples.begin(), 2 * soundingFrames, level);
        return samples;
    });
}

TEST_F(AudioTest, ASoundPlayedOnceFreesItsChannelAtItsLastSoundAndALoopKeepsItsSilence) {
    ASSERT_TRUE(OpenRecorder());
    // As many voices of one clip as it may have at once, each silent after its first 50 ms for a whole second.
    const Ref<AudioClip> shower = BlipThenSilence(0.1f, SampleRate / 20, SampleRate);
    while (!shower->ReadySamples()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int voice = 0; voice < 6; ++voice) Mixer::Start(shower->ReadySamples(), 1, false);
    // While they sound, a seventh is dropped.
    EXPECT_LT(Mixer::Start(shower->ReadySamples(), 1, false).channel, 0);
    EXPECT_TRUE(RunUntilLevelIs(0.6f));
    EXPECT_TRUE(RunUntilLevelIs(0));
    // Within their silence, which is not played, one more is heard.
    const std::size_t ended = Recorded().size();
    Mixer::Start(shower->ReadySamples(), 1, false);
    EXPECT_TRUE(RunUntilLevelIs(0.1f));
    // Both sizes count samples, so SampleRate is half a second, well short of the 0.95 s of
    // silence the six would otherwise hold their channels for.
    EXPECT_LT(Recorded().size() - ended, std::size_t{SampleRate});

    // Looped, the silence is a part of it: its blips come a whole clip apart, after the first, which fades in.
    const std::size_t frames = SampleRate / 5, sounding = SampleRate / 50;
    const Ref<AudioClip> looped = BlipThenSilence(0.5f, sounding, frames);
    while (!looped->ReadySamples()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::size_t from = Recorded().size();
    const Mixer::Voice loop = Mixer::Start(looped->ReadySamples(), 1, true);
    while (Recorded().size() < from + 2 * 5 * frames) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Mixer::Stop(loop);
    const Samples played = Recorded();
    std::vector<std::size_t> blips;
    // A blip starts where a zero in one ear is followed by something else; i / 2 turns the sample
    // index into a frame.
    for (std::size_t i = from + 2; i < played.size(); i += 2) {
        if (played[i] != 0 && played[i - 2] == 0) blips.push_back(i / 2);
    }
    ASSERT_GE(blips.size(), 4);
    // Starts at 2 so that the gap after the first blip is left out: its fade-in may begin with
    // zeros and shift its apparent start.
    for (std::size_t i = 2; i < blips.size(); ++i) EXPECT_EQ(blips[i] - blips[i - 1], frames) << "blip " << i;
}

TEST_F(AudioTest, ASqueezedSoundPlayedOnceIsHeardToItsEndThoughTheDeviceFallsBehind) {
    // A device that plays its 512 frames every 40 ms, slower than they sound.
    setenv("SDL_DISKAUDIODELAY", "40", 1);
    ASSERT_TRUE(OpenRecorder());
    unsetenv("SDL_DISKAUDIODELAY");
    const std::size_t frames = SampleRate / 2 + 100;
    const std::uint64_t mixedBefore = Mixer::FramesMixed();
    // The test keeps no reference to these samples, so the voice must keep them alive to the end.
    Mixer::Start(std::make_shared<const ClipSamples>(SqueezedSamples(Mixer::Pack(Samples(2 * frames, 0.5f)))), 1,
                 false);
    const auto heard = [&] {
        const Samples played = Recorded();
        return static_cast<std::size_t>(std::ranges::count_if(played, [](float sample) { return sample != 0; }));
    };
    // Waits until 4096 frames more than the sound's length have been mixed, or for about 10 s. No
    // engine frames are run: the mixer goes on by itself.
    for (int tries = 0; tries < 1000 && Mixer::FramesMixed() - mixedBefore < frames + 4096; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Mixer::Close();
    // Both ears are 0.5 throughout, so each sample heard is nonzero and a lost tail shows as a
    // lower count.
    EXPECT_EQ(heard(), 2 * frames);
}

TEST_F(AudioTest, ClipsAreRenderedOneAtATimeInTheOrderTheyWereMade) {
    ASSERT_TRUE(OpenRecorder());
    std::mutex guard;
    std::string steps;
    const auto step = [&](char what) {
        const std::scoped_lock lock(guard);
        steps += what;
    };
    std::vector<Ref<AudioClip>> clips;
    for (const char name : std::string("abc")) {
        clips.push_back(MadeClip(0.1f, [&step, name] {
            step(name);
            // Long enough that a clip rendered beside it would begin meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            step('.');
            return Samples(2, 0.f);
        }));
    }
    for (const Ref<AudioClip>& clip : clips) {
        while (!clip->ReadySamples()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Overlapping renders would give something like "ab..", and a wrong order something like
    // "b.a.c.".
    EXPECT_EQ(steps, "a.b.c.");
}

TEST_F(AudioTest, AClipWhoseThreadCouldNotStartComesInLateOnceOneStarts) {
    ASSERT_TRUE(OpenRecorder());
    // Out of threads when the clip is made, and still when it is first played.
    StorageFaults::FailThreadStart(1);
    const Ref<AudioClip> clip = Hum(0.6f);
    const Ref<AudioSource> source = Spawn<AudioSource>([&](AudioSource& made) {
        made.clip = clip;
        made.loop = true;
        // Keeps the spawn from playing by itself, so that the first play meets the failure armed
        // just below.
        made.playOnEnable = false;
    });
    StorageFaults::FailThreadStart(1);
    EXPECT_NO_THROW(source->Play());
    EXPECT_TRUE(source->IsPlaying());

    EXPECT_TRUE(RunUntilLevelIs(0.6f));
    EXPECT_EQ(renders, 1);
}

}  // namespace
