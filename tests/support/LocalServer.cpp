/*
 * Serves HTTP on a loopback port from a thread of its own. Each GET or POST is recorded under the
 * mutex and then put to the caller's function, whose answer goes back to the client. The
 * constructor returns once the server is running, so a client can connect straight away.
 */
#include "support/LocalServer.h"

#include <csignal>
#include <mutex>
#include <thread>

#include <httplib.h>

constexpr const char* ContentType = "application/octet-stream";

// The thread is declared last so that it is destroyed, and thereby joined, while the server it
// runs still exists.
struct LocalServer::Parts {
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::vector<Request> requests;
    std::jthread thread;
};

LocalServer::LocalServer(std::function<Answer(const Request&)> answer) : parts(std::make_unique<Parts>()) {
    std::signal(SIGPIPE, SIG_IGN);  // a client may hang up in mid-answer
    const auto handle = [this, answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.target, in.get_header_value("Content-Type"), in.body};
        {
            const std::scoped_lock lock(parts->mutex);
            parts->requests.push_back(request);
        }
        // The lock is free again here, so the function may itself call Requests.
        const Answer given = answer(request);
        out.status = given.status;
        if (!given.cutShort) return out.set_content(given.body, ContentType);
        // A body of 10 bytes announces 20; returning false after 10 breaks the connection off.
        out.set_content_provider(given.body.size() * 2, ContentType,
                                 [body = given.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size());
                                     return false;
                                 });
    };
    parts->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    parts->port = parts->server.bind_to_any_port("127.0.0.1");
    if (parts->port < 0) throw std::runtime_error("no port is free");
    parts->thread = std::jthread([this] { parts->server.listen_after_bind(); });
    while (!parts->server.is_running()) std::this_thread::yield();
}

// Ends the listening, without which the join of the thread would never return.
LocalServer::~LocalServer() { parts->server.stop(); }

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(parts->port) + path;
}

std::vector<LocalServer::Request> LocalServer::Requests() const {
    const std::scoped_lock lock(parts->mutex);
    return parts->requests;
}
