#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "services/analytics/AnalyticsManager.h"

struct HttpResponse;

/// Keeps analytics events in files, a line each, and posts the files until the gateway has taken them.
class AnalyticsTracker : public Asset {
public:
    explicit AnalyticsTracker(std::shared_ptr<const IConfig> settings) : config(std::move(settings)) {}

    static std::filesystem::path Folder();

    void Start();
    void Track(const std::string& eventName, std::string line);

private:
    /// How the sending of one file stands.
    struct Delivery {
        enum class Status { Waiting, InProcess };

        Status status = Status::Waiting;
        double nextAllowedTime = 0;  ///< real time
        std::size_t tries = 0;
    };

    static Routine KeepSending(Ref<AnalyticsTracker> tracker);
    void ChooseFileName();
    void Rotate();
    void SendPendingFiles();
    void Send(const std::string& file);
    void OnSent(const std::string& file, std::size_t events, const HttpResponse& response);

    std::shared_ptr<const IConfig> config;
    std::int64_t fileStamp = 0;
    std::string currentFile;
    int linesInFile = 0;
    std::future<void> appending;  ///< the last append, which waits for the one before it
    std::map<std::string, Delivery> deliveries;
};
