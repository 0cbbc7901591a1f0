/*
 * Files events as lines of JSON and posts whole files, so that events can outlast a failed post or
 * a restart. Track appends to the current file in the background; the routine begun by Start
 * closes that file, waits for the appends and sends the files that are due. OnSent then deletes a
 * file that went through or sets the time of its next try. Background appends get copies of the
 * path and line, so a later change of file name cannot redirect them.
 */
#include "services/analytics/AnalyticsTracker.h"

#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "platform/Settings.h"

namespace {

constexpr std::array RetryDelays{0, 4, 8, 15, 30, 60, 90};

void AppendLine(std::future<void> earlier, const Files::Path& file, const std::string& line) {
    // Waiting for the earlier append keeps the lines in order and leaves one writer at a time.
    if (earlier.valid()) earlier.wait();
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    if (!(stream << line << '\n' << std::flush)) Log::Warning("[Analytics] - Cannot write '{}'", file.string());
}

/// A last line with no end was cut short by a crash, and would spoil the whole post.
std::vector<std::string> ReadLines(std::istream& stream) {
    std::vector<std::string> lines;
    // Reaching the end without a line break sets eof, so "a", a break and then "b" yields only
    // "a".
    for (std::string line; std::getline(stream, line) && !stream.eof();) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

Files::Path AnalyticsTracker::Folder() { return Files::DataFolder() / "MorvekAnalyticsSDK"; }

void AnalyticsTracker::Start() {
    Log::Info("[Analytics] - Init");
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    ChooseFileName();
    StartGlobalRoutine(KeepSending(this));
}

void AnalyticsTracker::Track(const std::string& eventName, std::string line) {
    const std::vector<std::string> enabled = config->EnabledEvents();
    if (!enabled.empty() && std::ranges::find(enabled, eventName) == enabled.end()) return;

    Log::Info("[Analytics] - Track event: {}", eventName);
    const Files::Path file = Folder() / currentFile;
    try {
        // The old future moves into the new task, so assigning the result does not block here.
        // File and line are copied, as the catch needs them again.
        appending = std::async(std::launch::async, AppendLine, std::move(appending), file, line);
    } catch (const std::system_error&) {
        // Out of threads for now. The line before went with the task that could not start, and that waited for it.
        AppendLine({}, file, line);
    }
    // With a limit of 50, the fiftieth line still goes into the old file and the next into a new
    // one.
    if (++linesInFile >= config->GetMaxNumberOfEventsPerFile()) Rotate();
}

Routine AnalyticsTracker::KeepSending(Ref<AnalyticsTracker> tracker) {
    while (tracker) {
        tracker->SendPendingFiles();
        co_await WaitRealSeconds(static_cast<float>(tracker->config->GetSenderWaitIntervalSeconds()));
    }
}

void AnalyticsTracker::ChooseFileName() {
    // No name is used twice, however many files one second fills.
    std::error_code error;
    do {
        // If the last stamp was 100 and the clock still says 100, this gives 101; the loop then
        // steps past names already on disk.
        fileStamp = std::max(fileStamp + 1, Calendar::UtcNow().UnixSeconds());
        currentFile = fmt::format("events_{}.jsonl", fileStamp);
    } while (std::filesystem::exists(Folder() / currentFile, error));
    linesInFile = 0;
}

void AnalyticsTracker::Rotate() {
    ChooseFileName();
    Log::Info("[Analytics] - Events file name updated");
}

void AnalyticsTracker::SendPendingFiles() {
    Log::Info("[Analytics] - Retrieve events");
    // A file is deleted once it is sent, so nothing may be added to it from here on.
    if (linesInFile > 0) Rotate();
    // Each append waits for the one before, so waiting for the last covers them all.
    if (appending.valid()) appending.get();

    // Directory order is unspecified; sorting the names puts stamps of equal length in order of
    // age.
    std::set<std::string> oldestFirst;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        oldestFirst.insert(entry.path().filename().string());
    }

    for (const std::string& file : oldestFirst) {
        const Delivery& delivery = deliveries[file];
        if (delivery.status == Delivery::Status::InProcess) {
            Log::Info("[Analytics] - The file '{}' is being processed", file);
        } else if (Time::Real() < delivery.nextAllowedTime) {
            Log::Info("[Analytics] - Too early to reprocess the file '{}'", file);
        } else {
            Send(file);
        }
    }
}

void AnalyticsTracker::Send(const std::string& file) {
    Log::Info("[Analytics] Found '{}' File", file);
    // A file that can't be read is kept for the next start, whatever it holds.
    const std::optional<std::string> bytes = Files::Read(Folder() / file);
    if (!bytes) return;
    std::istringstream stream(*bytes);
    const std::vector<std::string> lines = ReadLines(stream);
    // Marked before posting, so a pass made while the answer is pending skips the file.
    deliveries[file].status = Delivery::Status::InProcess;

    Log::Info("[Analytics] - Send and delete file '{}' File", file);
    Log::Info("[Analytics] Send events");
    Log::Info("[Analytics] Push {} event(s)", lines.size());
    // Each line is a JSON object already, so commas and brackets make the body one array.
    Http::Post(::Settings::Get("analyticsUrl"), fmt::format("[{}]", fmt::join(lines, ",")))
        .OnDone(this,
                [this, file, events = lines.size()](const HttpResponse& response) { OnSent(file, events, response); });
}

void AnalyticsTracker::OnSent(const std::string& file, std::size_t events, const HttpResponse& response) {
    if (response.Ok()) {
        Log::Info("[Analytics] Successfully pushed {} events", events);
        Log::Info("[Analytics] - Delete file: '{}' File", file);
        std::error_code error;
        if (Files::MayReplace(Folder() / file)) std::filesystem::remove(Folder() / file, error);
        deliveries.erase(file);
        return;
    }

    Delivery& delivery = deliveries[file];
    // Successive failures wait 0, 4, 8, 15, 30, 60 and 90 seconds, and later ones stay at 90. The
    // delay is a minimum, since the file is looked at again only when the sender makes its next
    // pass.
    const int delay = RetryDelays[std::min(delivery.tries++, RetryDelays.size() - 1)];
    delivery.nextAllowedTime = Time::Real() + delay;
    delivery.status = Delivery::Status::Waiting;
    Log::Info("[Analytics] Error when sending events: {}", response.error);
    Log::Info("[Analytics] - Retry pushing '{}' file in {} seconds", file, delay);
}
