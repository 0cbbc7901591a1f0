#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Stands between the game and the C library's `fsync`, `rename` and `unlink`, the calls by which files become durable
/// and are renamed into place, for every thread of the process, and `read` and `pthread_create`. It only watches until
/// asked to kill or fail.
namespace StorageFaults {

/// Each call since the last `Forget`: "fsync NAME", "rename NAME NAME" or "unlink NAME", with file names alone and the
/// process id in a temporary file's name written as PID.
std::vector<std::string> Calls();
/// From now on, notes what each file holds when it is synced.
void KeepContents();
/// For each of `Calls`, what the file held when it was synced: empty for a folder, for the other calls, and before
/// `KeepContents`.
std::vector<std::string> SyncedContents();
void Forget();

/// Ends the process with SIGKILL just before the `count`th call from now, as a kill or a power cut would find it.
void KillBefore(int count);
/// Ends the process with SIGKILL just before the call that follows the next call described as `call`.
void KillAfter(const std::string& call);
/// Makes every call from now wait `each` first, as a slow disk would.
void SlowDown(std::chrono::microseconds each);
/// Makes the next call described as `call` fail with `error`, without doing anything.
void FailOnce(const std::string& call, int error);
/// Makes the next call of the kind ("fsync", "rename" or "unlink") fail with `error`, whatever it is made on.
void FailFirst(const std::string& kind, int error);
/// Every read from now of a file named `name` (a name alone, as `Calls` gives it) fails with `error`, as on a disk that
/// can't give back what it holds. Reads are not among the `Calls`.
void FailReads(const std::string& name, int error);
/// The same, for the next `count` reads of it, as a hiccup of the disk that passes.
void FailReads(const std::string& name, int error, int count);
/// Ends the failures of reads.
void ReadAll();
/// Every listing from now of a folder named `name` fails with `error` as it reads its entries.
void FailListings(const std::string& name, int error);
/// From now on, listings give no type for their entries, as on a file system that keeps none: whoever wants to know
/// one has to look at the entry itself.
void ListWithoutTypes();
/// Ends the failures of listings, and gives their entries' types back.
void ListAll();
/// Every look from now (`stat` or `lstat`) at a file named `name` fails with `error`. Opening and reading it still
/// work.
void FailLooks(const std::string& name, int error);
/// Ends the failures of looks.
void LookAll();
/// Makes the `count`th start of a thread from now fail with EAGAIN, as when the process may have no more.
void FailThreadStart(int count);

}  // namespace StorageFaults
