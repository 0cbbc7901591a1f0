/*
 * Runs web requests through one curl multi session that Poll drives without blocking. Send pairs a
 * Transfer, which owns what curl works with, with a shared State, which the caller's HttpRequest
 * reads. When curl reports a transfer done, Poll takes it out of the session and Finish fills in
 * the response, marks the State done and posts the callbacks to the main thread. The State lives
 * on after the Transfer for as long as a request handle or a posted callback holds it.
 */
#include "engine/net/Http.h"

#include <map>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/MainThread.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Files.h"

struct HttpRequest::State : std::enable_shared_from_this<State> {
    HttpResponse response;
    float progress = 0;
    bool done = false;
    std::vector<Callback> callbacks;

    void PostCallbacks() {
        // The list is emptied first, so a callback is posted once even when a later OnDone comes
        // through here again.
        for (Callback& callback : std::exchange(callbacks, {})) {
            // Holding self keeps the response alive until the callback has run, even if the caller
            // has dropped its handles.
            MainThread::Post([self = shared_from_this(), callback = std::move(callback)] { callback(self->response); });
        }
    }
};

namespace {

constexpr int FirstErrorStatus = 400;
constexpr long MaxRedirects = 5;

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

/// What a request is to do.
struct Order {
    std::string url;
    float timeout = 0;
    std::optional<std::string> body;  ///< makes it a POST
    std::string contentType;
    Files::Path saveAs;
};

/// One request inside curl.
class Transfer {
public:
    Transfer(CURLM* session, Order what, std::shared_ptr<HttpRequest::State> outcome)
        : multi(session), order(std::move(what)), state(std::move(outcome)) {
        Set(CURLOPT_URL, order.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a name look-up that hangs would hold up the frame that gives up on it
        // Seconds become whole milliseconds, so 0.5 gives 500; 0 stays 0, which curl takes as no
        // limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(order.timeout * 1000));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // Curl keeps this address, so a Transfer must not move; the session holds it by
        // unique_ptr.
        Set(CURLOPT_WRITEDATA, this);
        if (order.body) {
            headers.reset(curl_slist_append(nullptr, ("Content-Type: " + order.contentType).c_str()));
            // Curl copies neither the header list nor the body set below, so both have to stay
            // untouched in this object until the transfer ends.
            Set(CURLOPT_HTTPHEADER, headers.get());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(order.body->size()));
            Set(CURLOPT_POSTFIELDS, order.body->data());
        }
        curl_multi_add_handle(multi, Handle());
        Http::traffic.Raise(Label());
    }
    Transfer(const Transfer&) = delete;
    // This runs before the members are destroyed, so the handle leaves the session before it is
    // cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi, Handle()); }

    CURL* Handle() const { return easy.get(); }

    void Finish(CURLcode result) {
        HttpResponse& response = state->response;
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);

        if (result != CURLE_OK) {
            // Receive refuses bytes beyond the limit, and curl reports that as a write error. The
            // partial body is dropped, whereas an answer with an error status keeps its body.
            response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
            response.body.clear();
        } else if (status >= FirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", status);
        } else if (!order.saveAs.empty()) {
            // Saving comes before done is set, so a failed write already shows as an error to
            // whoever sees the request finished.
            Save();
        }
        state->progress = 1;
        state->done = true;
        state->PostCallbacks();
        Http::traffic.Raise(fmt::format("{}: {}", Label(), response.Ok() ? std::to_string(status) : response.error));
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        const Transfer& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.state->response.body;
        // Returning fewer bytes than were offered makes curl abort the transfer.
        if (body.size() + count > Http::MaxBodyBytes) return 0;
        body.append(bytes, count);

        curl_off_t total = 0;
        curl_easy_getinfo(transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Without a known length curl gives -1, and progress stays as it was.
        if (total > 0) transfer.state->progress = static_cast<float>(body.size()) / static_cast<float>(total);
        return count;
    }

    void Save() {
        try {
            Files::Write(order.saveAs, state->response.body);
        } catch (const std::system_error& error) {
            state->response.error = error.what();
        }
    }

    std::string Label() const {
        // Without a question mark, find gives npos and substr keeps the whole address.
        return fmt::format("{} {}", order.body ? "POST" : "GET", order.url.substr(0, order.url.find('?')));
    }

    CURLM* multi;
    Order order;
    std::shared_ptr<HttpRequest::State> state;
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> headers;
    // Declared last and so destroyed first: the handle goes before the headers and the body it
    // points to.
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy{curl_easy_init()};
};

// The transfers are declared after multi so that they are destroyed before it, since their
// destructor still needs the session.
struct Session {
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> multi{curl_multi_init()};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

/// Made for the first real request, so a game that talks to nobody never starts curl.
std::optional<Session> session;

HttpRequest Send(Order order) {
    const auto state = std::make_shared<HttpRequest::State>();
    if (!order.url.starts_with("http://") && !order.url.starts_with("https://")) {
        state->response.error = "No server address is set";
        state->done = true;
        return HttpRequest(state);
    }

    if (!session) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        session.emplace();
    }
    auto transfer = std::make_unique<Transfer>(session->multi.get(), std::move(order), state);
    // Taken before the move, as the order in which emplace's arguments are evaluated must not
    // matter.
    CURL* const handle = transfer->Handle();
    session->transfers.emplace(handle, std::move(transfer));
    return HttpRequest(state);
}

// The request is taken by value, so the routine's own copy keeps the State alive across frames.
Routine WaitFor(HttpRequest request) {
    while (!request.IsDone()) co_await NextFrame();
}

}  // namespace

bool HttpRequest::IsDone() const { return state->done; }
float HttpRequest::Progress() const { return state->progress; }
const HttpResponse& HttpRequest::Response() const { return state->response; }
Routine HttpRequest::Done() const { return WaitFor(*this); }

void HttpRequest::OnDone(Ref<Entity> owner, Callback callback) const {
    OnDone([owner, callback = std::move(callback)](const HttpResponse& response) {
        // The owner is tested when the callback runs, not when it is registered.
        if (owner) callback(response);
    });
}

void HttpRequest::OnDone(Callback callback) const {
    state->callbacks.push_back(std::move(callback));
    // On a finished request nothing else would post the callback; this also covers the addresses
    // that Send turns down.
    if (state->done) state->PostCallbacks();
}

HttpRequest Http::Get(std::string_view url, float timeout) { return Send({std::string(url), timeout}); }

HttpRequest Http::Post(std::string_view url, std::string_view body, std::string_view contentType, float timeout) {
    return Send({std::string(url), timeout, std::string(body), std::string(contentType)});
}

HttpRequest Http::PostForm(std::string_view url, const Fields& fields, float timeout) {
    return Post(url, Query(fields), "application/x-www-form-urlencoded", timeout);
}

HttpRequest Http::Download(std::string_view url, const std::filesystem::path& file, float timeout) {
    return Send({.url = std::string(url), .timeout = timeout, .saveAs = file});
}

std::string Http::Query(const Fields& fields) {
    std::string query;
    for (const auto& [key, value] : fields) {
        if (!query.empty()) query += '&';
        query += Encoding::PercentEncode(key) + '=' + Encoding::PercentEncode(value);
    }
    return query;
}

int Http::PendingCount() { return session ? static_cast<int>(session->transfers.size()) : 0; }

void Http::Poll() {
    // Also covers the case of no session, which counts as 0 pending.
    if (PendingCount() == 0) return;
    int count = 0;
    curl_multi_perform(session->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The extracted node lives until the end of this statement, so the Transfer is destroyed
        // after Finish. That removes the handle and invalidates the message, which is why the
        // result is read before.
        session->transfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
}

// Transfers still running are dropped without Finish: their requests stay not done and their
// callbacks are not posted.
void Http::Reset() { session.reset(); }
