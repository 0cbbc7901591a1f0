#include "support/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

void PlayTest::Play(const std::function<void(Session&)>& script) {
    PlayAndReport([&script](Session& game) {
        script(game);
        return std::string();
    });
}

std::string PlayTest::PlayAndReport(const std::function<std::string(Session&)>& script) {
    const Playtest::TemporaryFolder outbox;
    const std::filesystem::path report = outbox.Path() / "report";

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunAsChild(script, report);

    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? "the game crashed" : "the run failed, as reported above");
    return Files::Read(report).value_or("");
}

void PlayTest::RunAsChild(const std::function<std::string(Session&)>& script, const std::filesystem::path& report) {
    const int errorsBefore = Log::ErrorCount();
    try {
        Session game(options);
        Files::Write(report, script(game));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, expectedErrors) << "errors were logged";
    std::exit(HasFailure() ? 1 : 0);
}
