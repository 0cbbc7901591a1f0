#include "platform/StopSignal.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> received = false;

}  // namespace

void StopSignal::Catch() {
    struct sigaction action {};
    action.sa_handler = [](int) { received = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Closing the terminal hangs up on the game, unless it was started under nohup.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

bool StopSignal::Received() { return received; }
