// The playtest driver itself. A few props of the tests' own stand in front of whatever the game shows.

#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/Kit.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "playtest/Script.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"
#include "support/PlayTest.h"
#include "support/Shell.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The helpers are static, so the session lambdas below can call them without capturing the
// fixture; only a lambda that reads `options` has to capture `this`.
class Driver : public PlayTest {
protected:
    // A line that is not valid JSON, a blank one included, makes `json::parse` throw and fails the
    // test. So each answer has to be one whole JSON value on a line of its own.
    static std::vector<json> ParseLines(const std::string& text) {
        std::vector<json> answers;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }

    // The script runs in the session the caller already holds, so props and handlers set up
    // beforehand are live while it plays. A wrong status is reported along with all the answers
    // but does not end the test. Pass 1 when a command is meant to fail.
    static std::vector<json> Run(Session& game, const std::string& script, int expectedStatus = 0) {
        std::istringstream commands(script);
        std::ostringstream answers;
        EXPECT_EQ(Playtest::RunScript(game, commands, answers), expectedStatus) << answers.str();
        return ParseLines(answers.str());
    }

    // Props have to survive scene loads, because the game may change scenes while a script is
    // running.
    static Ref<Object> KeptObject() {
        const Ref<Object> object = Object::Create("Prop");
        object->KeepAcrossScenes();
        return object;
    }

    /// A red button, `height` canvas units above the middle of the screen.
    static Ref<Ui::Button> AddButton(std::string name, std::string label, float height) {
        const Ref<Object> canvas = KeptObject();
        // Such a high order keeps the prop in front of the game's own canvases, so the game's
        // pages neither hide it nor take its taps.
        canvas->Add<Ui::Canvas>()->sortingOrder = 1'000'000;
        const Ref<Ui::Frame> frame = Ui::Frame::Create(std::move(name), canvas, {800, 200});
        frame->SetAnchoredPosition({0, height});
        frame->Owner().Add<Ui::Image>()->color = Color::Red;
        Ui::Frame::Create("Label", frame->Owner())->Owner().Add<Ui::Text>()->text = std::move(label);
        return frame->Owner().Add<Ui::Button>();
    }
};

TEST_F(Driver, EachCommandGetsOneAnswerAndAFailureDoesNotStopTheScript) {
    const ShellResult result = RunShell(R"(printf '%s\n' state '' '  # a note' 'wait 0.5' dance 'wait soon' 'wait -1' \
        'wait 1 2' 'drag 0.5 0.5 0.5' 'focus maybe' 'ads never' 'clock 1e30' 'state now' 'tap no such button' \
        'shot missing/folder/a.png' 'until 0.25 no such text' state stats quit state > script; playtest script)");
    EXPECT_EQ(result.status, 1);

    const std::vector<json> answers = ParseLines(result.out);
    // Twenty lines give 17 answers: the blank line and the note get none, and neither does the
    // `state` that follows `quit`.
    ASSERT_EQ(answers.size(), 17u) << result.out;
    EXPECT_EQ(answers[0]["frame"], 0);
    EXPECT_EQ(answers[1], json({{"ok", true}}));
    // Answers 2 to 13 belong to the twelve commands that must fail, from `dance` to the `until`
    // that runs out of time.
    for (std::size_t i = 2; i <= 13; ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << i;
        EXPECT_TRUE(answers[i].contains("why")) << i;
    }
    // At 60 frames a second `wait 0.5` takes 30 frames and the failed `until 0.25` another 15. The
    // other commands, the failed tap included, take none.
    EXPECT_EQ(answers[14]["frame"], 45);
    EXPECT_EQ(answers[15]["frames"], 45);
    // Anonymous memory is one part of resident memory, so it has to be the smaller figure.
    EXPECT_GT(answers[15]["rssMb"], answers[15]["anonMb"]);
}

TEST_F(Driver, ATapPrefersTheButtonOfThatVeryNameAndGoesThroughTheScreen) {
    Play([](Session& game) {
        std::vector<std::string> pressed;
        AddButton("First", "Zebra crossing", 480)->onClick.Subscribe([&] { pressed.push_back("first"); });
        AddButton("Second", "ZEBRA", -480)->onClick.Subscribe([&] { pressed.push_back("second"); });

        // `zebra` is found in both labels, but the whole label wins over a part, whatever the
        // case. `a CROSS` fits only inside "Zebra crossing", `second` is an object's name, and
        // 0.75 is a height counted from the bottom, where the upper button sits. `until 0` passes
        // only if the words are already showing.
        Run(game, "wait 0.1\nuntil 0 crossing\ntap zebra\ntap a CROSS\ntap second\ntap 0.5 0.75\n");
        EXPECT_THAT(pressed, ElementsAre("second", "first", "second", "first"));
    });
}

TEST_F(Driver, ATapOnWordsThatHaveJustShownWaitsForTheirButtonToFadeIn) {
    Play([](Session& game) {
        int pressed = 0;
        const Ref<Ui::Button> button = AddButton("Retry", "RETRY", 0);
        button->onClick.Subscribe([&] { ++pressed; });
        const Ref<Ui::Group> group = button->Owner().Add<Ui::Group>();
        // The button starts invisible and takes half a second to fade in, so `until` can succeed
        // before the button is ready. The tap must wait by itself and still press exactly once.
        group->alpha = 0;
        Ui::Fade(group, 1, 0.5f);

        Run(game, "until 1 RETRY\ntap RETRY\n");
        EXPECT_EQ(pressed, 1);
    });
}

TEST_F(Driver, TextsInTheWorldAreSeenAndThoseBehindAnOpaquePageAreNot) {
    Play([](Session& game) {
        const Ref<Object> camera = KeptObject();
        camera->Add<Camera>();
        camera->AddChild("Ahead", {0, 0, 10})->Add<Ui::WorldText>()->text = "signpost";
        // The camera looks along +z, so a child at -10 is behind it and must not count as seen.
        camera->AddChild("Behind", {0, 0, -10})->Add<Ui::WorldText>()->text = "milestone";
        EXPECT_TRUE(game.Sees("signpost"));
        EXPECT_FALSE(game.Sees("milestone"));

        const Ref<Ui::Button> page = AddButton("Page", "headline", 0);
        page->Frame().Stretch();
        EXPECT_TRUE(game.Sees("headline"));
        EXPECT_FALSE(game.Sees("signpost"));
        // Half transparent, the page still fills the screen but no longer hides what is behind it.
        page->Owner().Get<Ui::Image>()->color.a = 0.5f;
        EXPECT_TRUE(game.Sees("signpost"));
    });
}

TEST_F(Driver, OverriddenFlagsOutlastTheBoot) {
    // Both values are tried, so a flag that merely kept its default would fail one of the two
    // rounds.
    for (const bool on : {true, false}) {
        options.flags = {{"DEFEAT_FASTER", on}, {"FOV_BIGGER", on}, {"ENDGAME_PODIUM", on}};
        Play([on](Session& game) {
            const Flags& flags = game.Content().flags;
            // Running the tests' own initialisation here gives it the chance to overwrite the
            // overrides, which must survive it.
            flags.tests->INIT_AT_START();
            EXPECT_EQ(flags.Named("DEFEAT_FASTER")->value, on);
            EXPECT_EQ(flags.Named("FOV_BIGGER")->value, on);
            EXPECT_EQ(flags.fixed->ENDGAME_PODIUM, on);
        });
    }
}

TEST_F(Driver, ADragIsAPointAFrameAndLiftsAFrameLater) {
    struct Watcher : Component {
        std::vector<std::string> seen;
        void OnFrame() override {
            // Back is asked first, so a frame with both a back press and a held pointer would be
            // noted as "back".
            const char* what = Input::BackPressed() ? "back" : Input::PointerHeld() ? "held" : "up";
            seen.push_back(fmt::format("{} {} {}", what, Input::PointerPosition().x, Input::PointerPosition().y));
        }
    };
    options.size = {200, 400};
    Play([](Session& game) {
        const Ref<Watcher> watcher = KeptObject()->Add<Watcher>();
        // Points are fractions of the 200 by 400 screen, so 0.5 0.25 becomes 100 100. Three points
        // take three frames and the lift a fourth, at the last position. `back` takes one more,
        // with the pointer still where it was left.
        Run(game, "drag 0 0 0.5 0.25 1 1\nback\n");
        EXPECT_THAT(watcher->seen,
                    ElementsAre("held 0 0", "held 100 100", "held 200 400", "up 200 400", "back 200 400"));
    });
}

TEST_F(Driver, TheCalendarMovesWithTheFramesAndOnRequest) {
    options.now = 1000;
    Play([](Session& game) {
        Run(game, "wait 2\nclock 3600\nclock -100\n");
        // 1000 + 2 + 3600 - 100 = 4502. `clock` shifts the calendar alone, so real time shows just
        // the two seconds waited.
        EXPECT_EQ(Calendar::UtcNow(), DateTime::FromUnixSeconds(4502));
        EXPECT_NEAR(Time::Real(), 2, 1e-6);
    });
}

TEST_F(Driver, AShotShowsTheScreenTheRightWayUp) {
    options.size = {108, 192};
    Play([this](Session& game) {
        AddButton("Top", "", 480);
        // One frame has to run first so that the new button is on the screen when the shot is
        // taken.
        game.Step();
        game.Shot(options.dataFolder / "shot.png");

        const Bitmap shot = Bitmap::Load(options.dataFolder / "shot.png").value();
        ASSERT_EQ(glm::ivec2(shot.width, shot.height), options.size);
        // Rows count from the bottom: 144 of 192 is three quarters up, on the button. Row 48 is
        // its mirror image and would be red if the shot were upside down.
        EXPECT_EQ(shot.At(54, 144), Pixel::From(Color::Red));
        EXPECT_NE(shot.At(54, 48), Pixel::From(Color::Red));
    });
}

TEST_F(Driver, TheJournalHoldsWhatHappenedSinceItWasLastRead) {
    Play([](Session& game) {
        // The byte 0xff is not valid UTF-8, which JSON text requires, so it has to come back as
        // the replacement character.
        Journal::Write(Journal::Kind::Haptic, "buzz \xff");
        const std::vector<json> answers = Run(game, "journal\njournal\n");
        EXPECT_EQ(answers.at(0)["entries"].back(), json({{"kind", "haptic"}, {"text", "buzz \uFFFD"}}));
        EXPECT_EQ(answers.at(1)["entries"], json::array());
    });
}

TEST_F(Driver, TheEndOfTheInputSavesAndKillDoesNot) {
    // The first round saves 1 at the end of its input. The second counts to 2 but is killed before
    // saving, so the third session reads 1.
    for (const char* ending : {"", "kill"}) {
        Play([ending](Session& game) {
            Preferences::SetInt("runs", Preferences::GetInt("runs") + 1);
            Run(game, ending);
        });
    }
    EXPECT_EQ(PlayAndReport([](Session&) { return std::to_string(Preferences::GetInt("runs")); }), "1");
}

TEST_F(Driver, AGameThatHasQuitRunsNoMoreFramesButCanStillBeRead) {
    Play([](Session& game) {
        Application::Quit();
        const std::vector<json> answers = Run(game, "wait 1\nstate\n", 1);
        EXPECT_THAT(answers.at(0)["why"].get<std::string>(), HasSubstr("has quit"));
        // A full second would be 60 frames; the count stays at 1, and `state` still answers after
        // the failure.
        EXPECT_EQ(answers.at(1)["frame"], 1);
    });
}

}  // namespace
