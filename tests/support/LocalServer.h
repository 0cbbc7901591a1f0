#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real web server on a free port of this machine, for as long as it lives.
class LocalServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< the path and the query, as they were sent
        std::string contentType;
        std::string body;
    };
    struct Answer {
        std::string body;
        int status = 200;
        bool cutShort = false;  ///< promises twice the body, and hangs up after it
    };

    /// `answer` runs on the server's threads.
    explicit LocalServer(std::function<Answer(const Request&)> answer);
    ~LocalServer();

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
