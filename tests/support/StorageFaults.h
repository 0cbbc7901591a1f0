#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Stands between the game and the C library's `fsync`, `rename` and `unlink`, the calls by which files become durable
/// and take their place, and `pthread_create`, by which saves and sounds get their threads, for every thread of the
/// process. It only watches until asked to kill, stop or fail.
namespace StorageFaults {

/// Each call since the last `Forget`: "fsync NAME", "rename NAME NAME" or "unlink NAME", with file names alone and the
/// process id in a copy's name written as PID.
std::vector<std::string> Calls();
void Forget();

/// Ends the process with SIGKILL just before the `count`th call from now, as a kill or a power cut would find it.
void KillBefore(int count);
/// Stops the process with SIGSTOP just before the `count`th call from now, as a writer still at work.
void StopBefore(int count);
/// Makes every call from now wait `each` first, as a slow disk would.
void SlowDown(std::chrono::microseconds each);
/// Makes the next call described as `call` fail with `error`, without doing anything.
void FailOnce(const std::string& call, int error);
/// Makes the next thread start fail with `error` (such as EAGAIN, a system out of threads). It is not one of `Calls`.
void FailNextThreadStart(int error);

}  // namespace StorageFaults
