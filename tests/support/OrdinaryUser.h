#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

/// Root may read and write anything, so only another user meets a file that it may not read, a read-only folder, or a
/// shared folder's rule about whose files may be replaced there. That user is "nobody".
namespace OrdinaryUser {

struct Ids {
    uid_t user = 0;
    gid_t group = 0;
};

/// None where the system has no such user.
std::optional<Ids> Find();

/// Makes this process that user, unless it is an ordinary user already. False where it cannot.
bool Become();

/// Whether a process that has become that user finds `check` true and can still read the game's assets: a checkout
/// under a private home would stop the game before it reached its folder. False where no process can become one.
bool Finds(const std::function<bool()>& check);

}  // namespace OrdinaryUser
