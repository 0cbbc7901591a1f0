/*
 * Runs the HTTP client against a local server and checks answers, callbacks, downloads to a file
 * and what the journal records. The server chooses its answer by the request's path, which lets a
 * test ask for a missing page, an oversized body or an answer that hangs. Requests finish in the
 * background while frames run, so the tests call Settle before they look at a result.
 */
#include <atomic>
#include <thread>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "platform/Journal.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"

using testing::ElementsAre;

namespace {

class HttpTest : public EngineTest {
protected:
    // A handler may still be blocked on the slow path, so it is woken here, before the members are
    // destroyed. Otherwise the server could be torn down with a handler waiting for good.
    ~HttpTest() override {
        released = true;
        released.notify_all();
    }

    // The short sleep gives the server and the client time to work between frames. The frame after
    // the loop lets callbacks of the last finished request run.
    void Settle() {
        while (Http::PendingCount() > 0) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames();
    }

    // Declared before the server because members are destroyed in reverse order: the handler reads
    // this flag, so it has to outlive the server.
    std::atomic<bool> released = false;
    LocalServer server{[this](const LocalServer::Request& request) -> LocalServer::Answer {
        // Blocks only while the flag is false; once it has been set, a slow request is answered
        // straight away.
        if (request.target == "/slow") released.wait(false);
        if (request.target == "/missing") return {"no such page", 404};
        // One byte over the limit, the smallest body that has to be refused.
        if (request.target == "/huge") return {std::string(Http::MaxBodyBytes + 1, 'x')};
        return {"hello"};
    }};
};

// The address is taken by value because a reference could dangle once the routine is suspended.
// The body it writes to belongs to the caller and must live until the routine ends.
Routine Fetch(std::string url, std::string* body) {
    const HttpRequest request = Http::Get(url);
    co_await request.Done();
    *body = request.Response().body;
}

TEST_F(HttpTest, ARoutineGetsItsAnswerAndTheJournalNeverSeesTheQuery) {
    std::string body;
    StartGlobalRoutine(Fetch(server.Url("/page?") + Http::Query({{"token", "a b&é"}, {"n", "1"}}), &body));
    // The routine runs up to its first wait inside the starting call, so the request is already
    // under way before any frame.
    EXPECT_EQ(Http::PendingCount(), 1);
    Settle();

    EXPECT_EQ(body, "hello");
    // The space becomes %20, the ampersand %26 so that it cannot split the value, and the accented
    // letter its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(server.Requests().at(0).target, "/page?token=a%20b%26%C3%A9&n=1");
    const std::string label = "GET " + server.Url("/page");
    EXPECT_THAT(Journal::Take(Journal::Kind::Http), ElementsAre(label, label + ": 200"));
}

TEST_F(HttpTest, APostCarriesItsBodyAndCallsBackOnlyTheLiving) {
    const Ref<Object> living = Object::Create("Living"), dying = Object::Create("Dying");
    std::vector<std::string> called;
    const HttpRequest request = Http::Post(server.Url(), "[1]");
    request.OnDone(living, [&](const HttpResponse& response) { called.push_back(response.body); });
    request.OnDone(dying, [&](const HttpResponse&) { called.push_back("dead"); });
    // Destroyed after subscribing but before a frame has run, so the answer arrives when this
    // callback's owner is gone.
    Destroy(dying);
    Settle();

    EXPECT_THAT(called, ElementsAre("hello"));
    EXPECT_THAT(server.Requests(), ElementsAre(testing::FieldsAre("POST", "/", "application/json", "[1]")));
}

TEST_F(HttpTest, OnlyASuccessfulDownloadReplacesTheFile) {
    const Files::Path file = dataFolder.path / "cache/list.xml";
    Files::Write(file, "old");
    // An error status, a body over the limit, and a timeout of 0.05 seconds against an answer that
    // is held back. In each case the file must keep its old content, not a partial or an error
    // page.
    const std::pair<const char*, float> failures[] = {{"/missing", 30}, {"/huge", 30}, {"/slow", 0.05f}};
    for (const auto& [path, timeout] : failures) {
        const HttpRequest request = Http::Download(server.Url(path), file, timeout);
        Settle();
        EXPECT_FALSE(request.Response().Ok()) << path;
        EXPECT_EQ(Files::Read(file), "old") << path;
    }

    Http::Download(server.Url(), file);
    Settle();
    EXPECT_EQ(Files::Read(file), "hello");
}

TEST_F(HttpTest, WhatIsNoWebAddressFailsAtOnceWithoutTraffic) {
    for (const char* url : {"", "?app_version=1", "file:///etc/passwd"}) {
        const HttpRequest request = Http::Get(url);
        EXPECT_TRUE(request.IsDone() && !request.Response().Ok()) << url;
        EXPECT_EQ(Http::PendingCount(), 0);

        int calls = 0;
        // The request is already done here, yet the callback must wait for a frame and then come
        // exactly once, so callers can rely on it not running inside OnDone.
        request.OnDone([&calls](const HttpResponse&) { ++calls; });
        EXPECT_EQ(calls, 0);
        RunFrames(2);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_THAT(Journal::Take(), testing::IsEmpty());
}

}  // namespace
