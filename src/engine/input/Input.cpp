/*
 * Queues what Feed reports and turns it into touches that hold still for a frame. BeginFrame drops
 * the ended touches, makes the others Stationary, then applies waiting events in order until Apply
 * refuses one. That event and those behind it stay queued, so order is kept and a touch shows one
 * change of phase per frame.
 */
#include "engine/input/Input.h"

#include <deque>
#include <map>
#include <utility>

namespace {

struct ContactEvent {
    enum class Kind { Press, Move, Release, CancelAll };

    Kind kind;
    long contact = 0;
    Vec2 position{0};
};

struct Keys {
    bool back = false;
    std::string text;
    float wheel = 0;
};

struct State {
    std::deque<ContactEvent> waiting;
    // An entry goes as soon as its contact lifts, while the touch itself stays in the list as
    // Ended until the next BeginFrame.
    std::map<long, int> fingerOfContact;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    Keys keys, nextKeys;
};

State state;

Touch* FindFinger(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

Touch* FindContact(long contact) {
    const auto found = state.fingerOfContact.find(contact);
    return found == state.fingerOfContact.end() ? nullptr : FindFinger(found->second);
}

bool AnyIs(Touch::Phase phase) { return std::ranges::count(state.touches, phase, &Touch::phase) > 0; }

bool PointerIs(Touch::Phase phase) {
    const Touch* touch = FindFinger(0);
    return touch && touch->phase == phase;
}

/// False when the event has to wait for the next frame, lest it hide what has already happened in this one.
bool Apply(const ContactEvent& event) {
    using enum Touch::Phase;
    Touch* touch = FindContact(event.contact);
    switch (event.kind) {
        case ContactEvent::Kind::Press: {
            if (touch) return true;
            // An ended touch still holds its index in this frame. Were the press let through, the
            // second of two quick taps would become finger 1 and the pointer would miss it.
            if (AnyIs(Ended)) return false;
            int finger = 0;
            while (FindFinger(finger)) ++finger;
            state.fingerOfContact[event.contact] = finger;
            state.touches.push_back({.finger = finger, .position = event.position});
            return true;
        }
        case ContactEvent::Kind::Move:
            // A move without a press, such as a hovering mouse, changes nothing.
            if (!touch || touch->position == event.position) return true;
            if (touch->phase == Began) return false;
            // Moves within one frame add up: from x = 0 to 3 and then to 5 gives a delta of 5.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = Moved;
            return true;
        case ContactEvent::Kind::Release:
            if (!touch) return true;
            // A press, a move and a release queued together thus take three frames: Began, Moved,
            // Ended.
            if (touch->phase != Stationary) return false;
            touch->phase = Ended;
            state.fingerOfContact.erase(event.contact);
            return true;
        case ContactEvent::Kind::CancelAll:
            if (AnyIs(Began) || AnyIs(Moved)) return false;
            for (Touch& each : state.touches) {
                each.phase = Ended;
                each.cancelled = true;
            }
            state.fingerOfContact.clear();
            return true;
    }
    return true;
}

}  // namespace

bool Input::PointerWentDown() { return PointerIs(Touch::Phase::Began); }
bool Input::PointerHeld() { return FindFinger(0) && !PointerWentUp(); }
bool Input::PointerWentUp() { return PointerIs(Touch::Phase::Ended); }
// PointerWentUp comes first because it proves that finger 0 exists, so the pointer read after it
// is not null.
bool Input::PointerCancelled() { return PointerWentUp() && FindFinger(0)->cancelled; }
Vec2 Input::PointerPosition() { return state.pointer; }

Vec2 Input::PointerDelta() {
    const Touch* touch = FindFinger(0);
    return touch ? touch->delta : Vec2(0);
}

const std::vector<Touch>& Input::Touches() { return state.touches; }
bool Input::BackPressed() { return state.keys.back; }
const std::string& Input::TypedText() { return state.keys.text; }
float Input::Wheel() { return state.keys.wheel; }

void Input::Feed::Press(Vec2 position, long contact) {
    state.waiting.push_back({ContactEvent::Kind::Press, contact, position});
}

void Input::Feed::Move(Vec2 position, long contact) {
    state.waiting.push_back({ContactEvent::Kind::Move, contact, position});
}

void Input::Feed::Release(long contact) { state.waiting.push_back({ContactEvent::Kind::Release, contact}); }
void Input::Feed::CancelAll() { state.waiting.push_back({ContactEvent::Kind::CancelAll}); }
void Input::Feed::Back() { state.nextKeys.back = true; }
void Input::Feed::Type(const std::string& text) { state.nextKeys.text += text; }
void Input::Feed::Wheel(float turns) { state.nextKeys.wheel += turns; }

void Input::BeginFrame() {
    // The swap makes a key, typed text or wheel turn last for one frame, and gathers what comes
    // later for the next.
    state.keys = std::exchange(state.nextKeys, {});

    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = Vec2(0);
    }
    while (!state.waiting.empty() && Apply(state.waiting.front())) state.waiting.pop_front();

    // Read after the events are applied, and left alone when finger 0 is absent, which keeps the
    // last position.
    if (const Touch* pointer = FindFinger(0)) state.pointer = pointer->position;
}

void Input::Reset() { state = {}; }
