#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

struct HttpResponse {
    int status = 0;  ///< 0 when no server answered
    std::string body;
    std::string error;  ///< why it failed, by the network or by a status of 400 and up; it never quotes the address

    bool Ok() const { return error.empty(); }
};

/// A request under way. Copies are the same request, and it goes on when they are all dropped.
class HttpRequest {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    struct State;

    explicit HttpRequest(std::shared_ptr<State> shared) : state(std::move(shared)) {}

    bool IsDone() const;
    /// The share of the answer received so far; 0 while its size is unknown.
    float Progress() const;
    /// Complete once `IsDone`.
    const HttpResponse& Response() const;

    /// In a routine: `const HttpRequest request = Http::Get(url); co_await request.Done();`
    Routine Done() const;
    /// Called at the start of a frame once it is done, never inside this call, and not if `owner` is gone by then.
    void OnDone(Ref<Entity> owner, Callback callback) const;
    void OnDone(Callback callback) const;

private:
    std::shared_ptr<State> state;
};

/// Web requests, made and completed on the main thread without ever blocking it. An address that doesn't begin with
/// http:// or https://, the empty one above all, fails at once and causes no traffic. Time-outs are in seconds; 0 is
/// none.
class Http {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// A longer answer fails the request.
    static constexpr std::size_t MaxBodyBytes = 16 << 20;

    static HttpRequest Get(std::string_view url, float timeout = 30);
    static HttpRequest Post(std::string_view url, std::string_view body,
                            std::string_view contentType = "application/json", float timeout = 30);
    static HttpRequest PostForm(std::string_view url, const Fields& fields, float timeout = 30);
    /// A GET whose answer replaces `file`. On any failure the file stays as it was.
    static HttpRequest Download(std::string_view url, const std::filesystem::path& file, float timeout = 30);

    /// "a=1&b=x%20y"
    static std::string Query(const Fields& fields);

    static int PendingCount();

    /// A line for each request that goes out, and for its outcome. Queries are left out, since they carry tokens.
    static inline Event<std::string_view> traffic;

private:
    friend class Engine;
    static void Poll();
    static void Reset();
};
