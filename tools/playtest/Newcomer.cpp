#include "playtest/Newcomer.h"

#include <fmt/format.h>

#include "content/race/DrawingRig.h"
#include "course/level/Level.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Strings.h"
#include "engine/ui/Inspect.h"
#include "playtest/Session.h"
#include "playtest/Touches.h"
#include "race/door/DrawingBoard.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"

using Quorvane::Tarnhollow::GameManager;

namespace Playtest {

namespace {

/// After this long with no gain, a person gives the race up and goes back.
constexpr double SecondsToGiveUp = 40;
/// A glance at the screen four times a second is about as often as a player takes one in.
constexpr double LookSeconds = 0.25;
/// From seeing something new to the finger going down.
constexpr double ReactionSeconds = 1;
constexpr double PatienceSeconds = 3;
/// A shut door is one that the climber has stood at for this long.
constexpr double DoorSeconds = 0.75;
constexpr double SecondsToCopyAgain = 2;
/// Less than this, in shares of the bar, is no move forward.
constexpr float Gain = 0.01f;
/// A short stroke that got the climber out of trouble is kept over this share of the bar.
constexpr float ObstacleReach = 0.1f;
/// A sign's advice holds over this share of the bar from where it was read, which takes the climber past a tunnel.
constexpr float AdviceReach = 0.2f;

/// A hand trembles by this much, in the card's units, and starts off the middle by this share of the card.
constexpr float Tremble = 0.035f;
constexpr float OffCentre = 0.08f;

// The colours of the progress bar: its empty track and the fill that the player drags along it.
bool IsTrack(Pixel pixel) {
    return std::abs(pixel.r - 87) < 20 && std::abs(pixel.g - 93) < 20 && std::abs(pixel.b - 129) < 20;
}
bool IsFill(Pixel pixel) { return pixel.r > 200 && pixel.g > 130 && pixel.g < 200 && pixel.b < 90; }
/// The rim of a door's card once the door has let the climber through, drawn unlit. Grass in the shade of a step comes
/// as near as (51, 155, 59).
bool IsPassGreen(Pixel pixel) { return pixel.g > 230 && pixel.r < 40 && pixel.b < 40; }

/// The bar lies across the top of the screen, along the row with the most of its colours. The player's face rides at
/// the end of the fill, and the track shows again just after it. The opponent's face may hide the end of the fill from
/// behind, which reads as less progress and never as more; a coin that flies over the track is beyond where it looks.
std::optional<float> ReadProgressBar(const Bitmap& picture) {
    // Shorter runs of the track's colour are the edges of the digits on the bar's discs.
    constexpr int LeastTrack = 4;
    const auto isBar = [&](int x, int y) { return IsTrack(picture.At(x, y)) || IsFill(picture.At(x, y)); };
    int row = -1, most = picture.width / 5;
    for (int y = picture.height * 4 / 5; y < picture.height; ++y) {
        int count = 0;
        for (int x = 0; x < picture.width; ++x) count += isBar(x, y);
        if (count > most) std::tie(row, most) = std::pair(y, count);
    }
    if (row < 0) return std::nullopt;

    int first = -1, last = -1;
    for (int x = 0; x < picture.width; ++x) {
        if (!isBar(x, row)) continue;
        if (first < 0) first = x;
        last = x;
    }
    int fillEnd = -1;
    for (int x = first, track = 0; x <= last && (track < LeastTrack || fillEnd < 0); ++x) {
        const Pixel pixel = picture.At(x, row);
        track = IsTrack(pixel) ? track + 1 : 0;
        if (IsFill(pixel)) fillEnd = x;
    }
    if (fillEnd < 0 || last <= first) return std::nullopt;
    return static_cast<float>(fillEnd - first) / static_cast<float>(last - first);
}

/// The smallest rectangle around points that are there.
Rect Around(const std::vector<Vec2>& points) {
    Rect around{points.front(), points.front()};
    for (const Vec2& point : points) around = {glm::min(around.min, point), glm::max(around.max, point)};
    return around;
}

/// The shapes that cameras show whole on the screen, as their lines are drawn, in pixels: the first on the open drawing
/// card, which is the hint after a miss, and the first elsewhere, which is a door's card.
struct ShapesInView {
    std::vector<Vec2> onCard, elsewhere;
};

ShapesInView ReadShapes(const std::optional<Rect>& card) {
    const Rect screen{Vec2(0), Screen::Size()};
    const std::optional<Rect> cardOnScreen =
        card ? std::optional(Rect{card->min * Screen::Size(), card->max * Screen::Size()}) : std::nullopt;
    ShapesInView shapes;
    for (const Ref<LineRendererFromSpline>& display : Object::FindAll<LineRendererFromSpline>()) {
        const Ref<LineRenderer> line = display->LineRenderer;
        if (!line || !line->IsRunning() || line->positions.size() < 3) continue;
        for (const Camera* camera : Camera::All()) {
            if (camera->targetTexture || !line->IsDrawnBy(camera) || !camera->IsInView(line->WorldBounds())) continue;
            std::vector<Vec2> drawn;
            for (const Vec3& point : line->positions) {
                drawn.emplace_back(camera->WorldToScreen(line->useWorldSpace ? point : line->Owner().ToWorld(point)));
            }
            const auto allIn = [&](const Rect& area) {
                return std::ranges::all_of(drawn, [&](Vec2 point) { return area.Contains(point); });
            };
            std::vector<Vec2>& kind = cardOnScreen && allIn(*cardOnScreen) ? shapes.onCard : shapes.elsewhere;
            if (!allIn(screen)) continue;
            if (kind.empty()) kind = std::move(drawn);
            break;
        }
    }
    return shapes;
}

/// Whether a door's card, seen as the line of its shape, shows the green rim of a door that has opened. The rim lies
/// around the shape, within the shape's own size of it.
bool ShowsItsDoorOpen(const Bitmap& picture, const std::vector<Vec2>& shape) {
    // A few pixels of the rim, to be sure of it.
    constexpr int LeastRim = 12;
    if (shape.empty()) return false;
    const Rect drawn = Around(shape);
    const glm::ivec2 from = glm::max(glm::ivec2(drawn.min - drawn.Size()), glm::ivec2(0));
    const glm::ivec2 to =
        glm::min(glm::ivec2(drawn.max + drawn.Size()), glm::ivec2(picture.width - 1, picture.height - 1));
    int rim = 0;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) rim += IsPassGreen(picture.At(x, y));
    }
    return rim >= LeastRim;
}

/// Many points along the corners, so that a hand can tremble between them.
Shape Densify(const Shape& corners, int pointsPerSide) {
    Shape dense{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        for (int step = 1; step <= pointsPerSide; ++step) {
            dense.push_back(Math::Lerp(corners[i - 1], corners[i], static_cast<float>(step) / pointsPerSide));
        }
    }
    return dense;
}

/// Turns left by `degrees` in all, from the first point.
Shape Arc(float radius, float fromDegrees, float degrees) {
    constexpr int Steps = 24;
    Shape arc;
    for (int step = 0; step <= Steps; ++step) {
        const float radians = (fromDegrees + degrees * static_cast<float>(step) / Steps) * Math::DegToRad;
        arc.push_back(Vec2(std::cos(radians), std::sin(radians)) * radius);
    }
    return arc;
}

using Stroke = Newcomer::Stroke;

/// The sizes that a person draws at, in the card's units. The card is 6 by 3.5, and the ink runs out after 4, which
/// cuts a loop or a zigzag short as it would a person's.
Shape Drawn(Stroke stroke) {
    switch (stroke) {
        case Stroke::Loop: return Arc(0.8f, -90, 380);
        case Stroke::Zigzag: return Densify({{0, 0}, {0.75f, 1}, {1.5f, 0}, {2.25f, 1}, {3, 0}}, 5);
        case Stroke::Line: return Densify({{0, 0}, {DrawingCardSize.x * 0.6f, 0}}, 16);
        case Stroke::Curl: return Arc(0.55f, -20, 220);
        case Stroke::Dash: return Densify({{0, 0}, {DrawingCardSize.x / 4, 0}}, 8);
        case Stroke::Copy: break;
    }
    return {};
}

/// The shape on a card as a person copies it: upright, and as large as it looks beside the drawing card.
Shape CopyOfCard(const std::vector<Vec2>& drawn, const Rect& card) {
    const float unitsPerPixel = DrawingCardSize.x / (card.Size().x * Screen::Size().x);
    Shape copy;
    for (const Vec2& point : drawn) copy.push_back((point - drawn.front()) * unitsPerPixel);
    return copy;
}

/// What a sign's words ask for.
constexpr std::array<std::pair<std::string_view, Stroke>, 6> SignWords{{
    {"SMALL", Stroke::Dash},
    {"SHORT", Stroke::Dash},
    {"TINY", Stroke::Dash},
    {"LONG", Stroke::Line},
    {"BIG", Stroke::Line},
    {"ROUND", Stroke::Loop},
}};

constexpr std::array StrokeNames{"loop", "zigzag", "line", "curl", "dash", "copy"};
/// How long a hand takes over each, in seconds, at the least: a long stroke about a second, a short one less, and a
/// copy five, as the eye goes back and forth between the shape and the finger.
constexpr std::array HandSeconds{1.0, 1.0, 1.0, 0.7, 0.5, 5.0};

/// "Long arms climb, short ones crawl": when one kind has failed, it tries the other, and each kind's strokes in turn.
constexpr std::array LongOnes{Stroke::Line, Stroke::Loop, Stroke::Zigzag};
constexpr std::array ShortOnes{Stroke::Curl, Stroke::Dash};

/// Another stroke of the same kind, long or short.
Stroke Likewise(Stroke stroke) {
    switch (stroke) {
        case Stroke::Dash: return Stroke::Curl;
        case Stroke::Line: return Stroke::Zigzag;
        case Stroke::Loop:
        case Stroke::Zigzag: return Stroke::Line;
        case Stroke::Curl:
        case Stroke::Copy: break;
    }
    return Stroke::Dash;
}

bool IsShort(Stroke stroke) { return stroke == Stroke::Curl || stroke == Stroke::Dash || stroke == Stroke::Copy; }

/// What the report says of the newcomer's hand, kept as a referee would and never told to the newcomer: the time with
/// a finger down, and the doors that opened to it, over the frames of its life.
class DrawingTally {
public:
    explicit DrawingTally(Session& watched) : session(watched), before(watched.afterFrame) {
        session.afterFrame = [this] {
            if (before) before();
            Watch();
        };
    }
    DrawingTally(const DrawingTally&) = delete;
    ~DrawingTally() { session.afterFrame = before; }

    double Seconds() const { return static_cast<double>(framesDown) / Game::FrameRate; }
    int Doors() const { return opened; }

private:
    void Watch() {
        using Quorvane::Tarnhollow::DrawingDoor;
        if (Input::PointerHeld()) ++framesDown;
        // From the moment the climber reaches a door, the door waits for the player's shape. The rival's opens at once.
        if (PlayerSplineAnalyser::Awaited()) {
            for (const Ref<DrawingDoor>& door : Object::FindAll<DrawingDoor>()) {
                const bool known = std::ranges::find(waiting, door) != waiting.end();
                if (door->CurrentState() == DrawingDoor::State::PlayerEntered && !known) waiting.push_back(door);
            }
        }
        std::erase_if(waiting, [&](const Ref<DrawingDoor>& door) {
            const bool open = door && door->CurrentState() == DrawingDoor::State::Done;
            opened += open;
            return !door || open;
        });
    }

    Session& session;
    std::function<void()> before;
    std::int64_t framesDown = 0;
    std::vector<Ref<Quorvane::Tarnhollow::DrawingDoor>> waiting;
    int opened = 0;
};

}  // namespace

bool Sight::Reads(std::string_view words) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(words) != text.npos; });
}

Newcomer::Newcomer(Session& played) : session(played), random(played.Seed() * 7919 + 17) {}

void Newcomer::Home() {
    const double deadline = session.Seconds() + MenuSeconds;
    while (TapWayOn(session) || !session.FindButton("start")) {
        if (session.Seconds() > deadline) throw Failure("the newcomer did not reach the home screen");
        session.Wait(SecondsBetweenTaps);
    }
}

void Newcomer::Start() {
    if (ReadDrawingPanel()) return;
    Home();
    const double deadline = session.Seconds() + MenuSeconds;
    while (!ReadDrawingPanel()) {
        if (session.Seconds() > deadline) throw Failure("the newcomer never saw the drawing card");
        if (!TapWayOn(session)) {
            if (const auto start = session.FindButton("start")) session.Tap(start->point);
        }
        session.Wait(SecondsBetweenTaps);
    }
}

Sight Newcomer::Look() {
    const std::optional<Rect> card = ReadDrawingPanel();
    ShapesInView shapes = ReadShapes(card);
    const Bitmap picture = session.Picture();
    const bool doorOpen = ShowsItsDoorOpen(picture, shapes.elsewhere);
    return {
        .seconds = session.Seconds(),
        .texts = Ui::VisibleTexts(),
        .card = card,
        .progress = ReadProgressBar(picture),
        .shapeCard = std::move(shapes.elsewhere),
        .doorOpen = doorOpen,
        .hint = std::move(shapes.onCard),
    };
}

std::optional<Newcomer::Stroke> Newcomer::FollowSign(const Sight& sight, float progress) {
    const auto said = std::ranges::find_if(SignWords, [&](const auto& words) { return sight.Reads(words.first); });
    // A sign is read once while it is in view, and the next one that says the same is read again.
    const bool wasInView = std::exchange(memory.signInView, said != SignWords.end());
    if (!memory.signInView || wasInView) return std::nullopt;
    memory.advice = said->second;
    memory.adviceAt = progress;
    return said->second;
}

std::optional<Newcomer::Stroke> Newcomer::FaceDoor(const Sight& sight, double standing, float progress) {
    const bool hintWasInView = std::exchange(memory.hintInView, !sight.hint.empty());
    const bool turnedDown = memory.hintInView && !hintWasInView;
    // Once the race is on, only a door calls for a drawing, as the climber comes up to it. It is there for as long as
    // its card can be seen, which a screen may show from afar.
    const bool drawWasInView = std::exchange(memory.drawInView, sight.Reads("DRAW!"));
    if (memory.startedAt && memory.drawInView && !drawWasInView) memory.doorCalled = true;
    // A door is left behind once its card is out of sight, or shows that the door has opened.
    const bool wasAtDoor =
        std::exchange(memory.atDoor, memory.doorCalled && !sight.shapeCard.empty() && !sight.doorOpen);
    if (wasAtDoor && !memory.atDoor) memory.doorCalled = false;
    const bool called = memory.atDoor && !wasAtDoor;
    const bool shut = memory.atDoor && standing > DoorSeconds;
    if (!turnedDown && !called && !(shut && sight.seconds - memory.copiedAt > SecondsToCopyAgain)) return std::nullopt;

    memory.copiedAt = sight.seconds;
    // Through a door it draws what it held there, for a sign's obstacle may lie beyond.
    if (memory.holding != Stroke::Copy) memory.throughDoor = {*memory.holding, progress + Gain};
    // The shape after a miss is what a door wants, and it is learnt for good.
    knowsDoors = knowsDoors || turnedDown;
    return knowsDoors ? Stroke::Copy : *memory.holding;
}

Newcomer::Stroke Newcomer::Swap() {
    const bool wasShort =
        memory.holding == Stroke::Curl || memory.holding == Stroke::Dash || memory.holding == Stroke::Copy;
    if (!wasShort) return ShortOnes.at(shortTurn++ % ShortOnes.size());
    return LongOnes.at(longTurn++ % LongOnes.size());
}

std::optional<Newcomer::Stroke> Newcomer::Decide(const Sight& sight) {
    if (!sight.card) return std::nullopt;
    const double now = sight.seconds;
    const float progress = sight.progress.value_or(memory.furthest.value_or(0));
    // The countdown is no time to lose patience in, and the bar shifts as the rival's face joins it: the race, and
    // the watch on the bar, begin at the word that starts it.
    if (!memory.startedAt && sight.Reads("START!")) {
        memory.startedAt = now;
        memory.furthest = progress;
    }
    if (memory.furthest && progress > *memory.furthest + Gain) {
        memory.furthest = progress;
        memory.gainedAt = now;
    }
    const double standing = memory.startedAt ? now - std::max({memory.gainedAt, memory.drawnAt, *memory.startedAt}) : 0;
    if (!memory.holding) return Stroke::Line;  // the first hint asks for one

    // What it goes back to is its own stroke, and never what an earlier sign asked for.
    const auto thenResume = [&](Stroke stroke, float beyond) {
        const Stroke own = memory.resume        ? memory.resume->first
                           : memory.throughDoor ? memory.throughDoor->first
                                                : *memory.holding;
        if (own != Stroke::Copy) memory.resume = {own, beyond};
        return stroke;
    };
    if (const auto atDoor = FaceDoor(sight, standing, progress)) return atDoor;
    if (memory.throughDoor && progress > memory.throughDoor->second) {
        return std::exchange(memory.throughDoor, std::nullopt)->first;
    }
    if (memory.resume && progress > memory.resume->second) {
        if (const Stroke own = std::exchange(memory.resume, std::nullopt)->first; own != memory.holding) return own;
    }
    if (const auto asked = FollowSign(sight, progress); asked && memory.holding != asked) {
        return thenResume(*asked, progress + AdviceReach);
    }
    if (standing < PatienceSeconds) return std::nullopt;

    // Stuck under the sign's obstacle with the stroke it asked for, it tries another of that kind, once. Stuck again,
    // it takes the sign to have been about what is behind.
    if (memory.advice && progress < memory.adviceAt + AdviceReach) {
        const Stroke asked = *std::exchange(memory.advice, std::nullopt);
        if (memory.holding == asked) return Likewise(asked);
    }
    memory.resume.reset();
    const Stroke next = Swap();
    // A short stroke is slow: once the obstacle is behind, it goes back to the long one.
    if (IsShort(next) && !IsShort(*memory.holding)) return thenResume(next, progress + ObstacleReach);
    return next;
}

Shape Newcomer::Hand(Shape shape, float sizeNoise, float turnNoise) {
    const float size = random.Range(1 - sizeNoise, 1 + sizeNoise);
    const float turn = random.Range(-turnNoise, turnNoise) * Math::DegToRad;
    const Vec2 start = shape.front();
    for (Vec2& point : shape) {
        const Vec2 arm = (point - start) * size;
        point = start +
                Vec2(arm.x * std::cos(turn) - arm.y * std::sin(turn), arm.x * std::sin(turn) + arm.y * std::cos(turn)) +
                random.InsideUnitCircle() * Tremble;
    }
    return shape;
}

void Newcomer::Draw(Stroke stroke, const Sight& sight) {
    session.Wait(ReactionSeconds);
    if (!ReadDrawingPanel()) return;

    const bool copying = stroke == Stroke::Copy;
    // After a miss the card itself shows the shape, at the size that the door wants.
    const std::vector<Vec2>& model = sight.hint.empty() ? sight.shapeCard : sight.hint;
    const Shape shape = copying ? Hand(CopyOfCard(model, *sight.card), 0.1f, 4) : Hand(Drawn(stroke), 0.15f, 10);
    const Vec2 offset = random.InsideUnitCircle() * OffCentre;
    const double seconds = HandSeconds.at(static_cast<std::size_t>(stroke)) * random.Range(1.f, 1.2f);
    std::vector<Vec2> path = Strokes::Trace(shape, static_cast<int>(std::lround(seconds * Game::FrameRate)));
    for (Vec2& point : path) point = glm::clamp(point + offset, Vec2(0.03f), Vec2(0.97f));
    session.Stroke(path);
    memory.holding = stroke;
    memory.drawnAt = session.Seconds();
}

RaceResult Newcomer::Race() {
    const std::string_view before = ReadPhase(session.Content());
    if (before == "won" || before == "lost") Home();
    Start();
    memory = {};
    const DrawingTally tally(session);
    RaceResult result = PlayToTheEnd();
    result.drawingSeconds = tally.Seconds();
    result.doors = tally.Doors();
    return result;
}

RaceResult Newcomer::PlayToTheEnd() {
    const double began = session.Seconds();
    RaceResult result;
    double lookAt = began;

    for (;;) {
        const std::string_view phase = ReadPhase(session.Content());
        result.seconds = session.Seconds() - began;
        if (GameManager::instance && GameManager::instance->player) KeepScore(result);
        result.won = phase == "won";
        if (result.won || phase == "lost") return result;
        if (result.seconds > RaceSeconds) throw Failure("the race has no result");
        if (memory.startedAt && session.Seconds() - std::max(memory.gainedAt, *memory.startedAt) > SecondsToGiveUp) {
            if (const auto back = session.FindButton("back")) {
                session.Tap(back->point);
                result.gaveUp = true;
                return result;
            }
        }

        if (const auto stay = session.FindButton("stay")) {
            session.Tap(stay->point);
            continue;
        }
        if (session.Seconds() < lookAt) {
            session.Step();
            continue;
        }
        lookAt = session.Seconds() + LookSeconds;
        const Sight sight = Look();
        const std::optional<Stroke> stroke = Decide(sight);
        if (!stroke) continue;

        if (memory.holding && stroke != Stroke::Copy &&
            sight.seconds - std::max(memory.gainedAt, memory.drawnAt) >= PatienceSeconds && memory.startedAt &&
            sight.seconds - *memory.startedAt >= PatienceSeconds) {
            const Ref<Quorvane::Tarnhollow::Player> player = GameManager::instance->player;
            const std::string& feature = player->level->GetPortionFeatureAt(player->Owner().Position())->value;
            result.stalls.push_back(
                fmt::format("{} with a {}", feature, StrokeNames.at(static_cast<std::size_t>(*memory.holding))));
        }
        Draw(*stroke, sight);
        ++result.strokes;
    }
}

}  // namespace Playtest
