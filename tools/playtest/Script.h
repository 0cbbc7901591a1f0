#pragma once

#include <iosfwd>

namespace Playtest {

class Session;

/// Runs commands, one a line, and answers each with one flushed line of JSON, until `quit`, `kill` or the end of the
/// input. Returns the exit status: 1 if any command failed. `kill` ends the process with that status instead.
int RunScript(Session& session, std::istream& commands, std::ostream& answers);

}  // namespace Playtest
