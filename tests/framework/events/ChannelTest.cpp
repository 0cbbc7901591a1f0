/*
 * Checks who hears a raised channel, and in what order. Hear adds a listener that writes its
 * letter, and the fixture's Raise returns the letters of that one raise and clears them, so each
 * expected string stands for a single call. Listeners join and leave as their objects are switched
 * on, switched off or destroyed.
 */
#include "content/Listen.h"
#include "content/NewAsset.h"
#include "framework/events/MulticastChannel.h"
#include "support/EngineTest.h"

namespace {

struct Counter : Component {
    int total = 0;
    void Add(int amount) { total += amount; }
};

class ChannelTest : public EngineTest {
protected:
    /// A listener that writes its letter when called, and then does `also`.
    Ref<Object> Hear(
        char letter, std::function<void()> also = [] {}) {
        Ref<Object> host = Object::Create("Listener");
        AddListener(host, channel).Bind([this, letter, also] {
            heard += letter;
            also();
        });
        return host;
    }

    std::string Raise() {
        channel->Raise();
        return std::exchange(heard, "");
    }

    Ref<QvGameEvent> channel = NewAsset("Channel");
    std::string heard;
};

TEST_F(ChannelTest, CallsEnabledListenersLastRegisteredFirst) {
    const Ref<Object> a = Hear('A');
    Hear('B');
    const Ref<Object> c = Hear('C');
    EXPECT_EQ(Raise(), "CBA");

    a->SetActive(false);
    EXPECT_EQ(Raise(), "CB");

    a->SetActive(true);
    Destroy(c);
    RunFrames();
    // Switching A back on registered it anew, so it is now the latest and comes before B.
    EXPECT_EQ(Raise(), "AB");
    EXPECT_EQ(channel->count(), 2);
}

TEST_F(ChannelTest, ARaiseSkipsWhoeverLeavesOrJoinsAndCallsNobodyTwice) {
    const Ref<Object> a = Hear('A');
    Hear('B');
    const Ref<Object> c = Hear('C');
    Ref<Object> d;
    // D is called first and captures d by reference, which is assigned by the time Raise runs. It
    // removes C and A before their turn, and E joins too late for this round, so only B follows.
    d = Hear('D', [&] {
        d->SetActive(false);
        c->SetActive(false);
        a->SetActive(false);
        Hear('E');
    });
    EXPECT_EQ(Raise(), "DB");
    EXPECT_EQ(Raise(), "EB");
}

TEST_F(ChannelTest, AListenerThatThrowsDoesNotSilenceTheRest) {
    Hear('A');
    Hear('B', [] { throw std::runtime_error("broken"); });
    EXPECT_EQ(Raise(), "BA");
    // The exception is caught and logged as one error, and A is still called after B.
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(ChannelTest, EachRegistrationCounts) {
    QvGameEventListener& listener = *Hear('A')->Get<QvGameEventListener>();
    // Hear has already registered this listener once. Unregistering takes away one of the two
    // entries, and doing it for a stranger has no effect.
    channel->RegisterListener(listener);
    EXPECT_EQ(Raise(), "AA");

    channel->UnregisterListener(listener);
    channel->UnregisterListener(*Spawn<QvGameEventListener>());
    EXPECT_EQ(Raise(), "A");
}

TEST_F(ChannelTest, CopiesOfATemplateListenForThemselves) {
    const Ref<QvGameEventInt> points = NewAsset("Points");
    const Ref<Counter> original = Object::CreateTemplate("Counter")->Add<Counter>();
    Listen(original, points, &Counter::Add);

    const Ref<Counter> first = Instantiate(original);
    points->Raise(2);
    const Ref<Counter> second = Instantiate(original);
    points->Raise(5);

    EXPECT_EQ(original->total, 0);
    // The first copy hears both raises, 2 + 5 = 7, the second only the one after it was made, and
    // the template itself none.
    EXPECT_EQ(first->total, 7);
    EXPECT_EQ(second->total, 5);
}

TEST_F(ChannelTest, AListenerOnAnotherObjectReachesAHiddenTarget) {
    const Ref<Counter> counter = Spawn<Counter>();
    Listen(counter, channel, &Counter::Add, 1);
    ListenOn(Object::Create("Host"), counter, channel, &Counter::Add, 10);
    counter->Owner().SetActive(false);
    channel->Invoke();
    // Hiding the counter silences the listener on its own object, worth 1, but not the one on
    // Host, worth 10.
    EXPECT_EQ(counter->total, 10);
}

TEST_F(ChannelTest, AMulticastChannelCallsTheFirstSubscriberFirst) {
    const Ref<QvGameEventT<char>> multicast = NewAsset("Multicast");
    multicast->Action.Subscribe([this] { heard += '>'; });
    const auto listener = Spawn<QvGameEventListenerT<char>>([&](auto& it) { it.gameEvent = multicast; });
    listener->Action.Bind([this](char letter) { heard += letter; });

    multicast->Raise('X');
    listener->SetEnabled(false);
    multicast->Raise('Y');
    // The subscriber was there first and writes before the listener. After the listener is
    // disabled, the second raise adds only its mark.
    EXPECT_EQ(heard, ">X>");
}

}  // namespace
