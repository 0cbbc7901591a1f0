#pragma once

/// SIGTERM, SIGINT and SIGHUP, as a request to leave that the main loop honours between frames.
namespace StopSignal {

void Catch();
bool Received();

}  // namespace StopSignal
