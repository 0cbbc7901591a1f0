/*
 * Drops root for the user nobody, and tries a check as that user in a forked child, whose exit
 * code carries the answer back.
 */
#include "support/OrdinaryUser.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"

namespace OrdinaryUser {

std::optional<Ids> Find() {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return std::nullopt;
    return Ids{nobody->pw_uid, nobody->pw_gid};
}

bool Become() {
    if (geteuid() != 0) return true;
    const std::optional<Ids> ids = Find();
    // The user goes last: once it has changed, the process may no longer change its groups.
    if (!ids || setgroups(0, nullptr) != 0 || setgid(ids->group) != 0 || setuid(ids->user) != 0) return false;
    // A change of user leaves the process undumpable, and the leak checker unable to look at it.
    return prctl(PR_SET_DUMPABLE, 1) == 0;
}

bool Finds(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        const bool found = Become() && check();
        const Files::Path tables = Files::AssetsFolder() / "data";
        // _Exit skips the exit handlers and buffered output that the child inherited.
        std::_Exit(found && access(tables.c_str(), R_OK | X_OK) == 0 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

}  // namespace OrdinaryUser
