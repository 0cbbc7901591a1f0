#pragma once

/// The device's location service. A desktop has no receiver, so here it fails as soon as it is started.
class Location {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    struct Fix {
        float latitude = 0, longitude = 0, altitude = 0, horizontalAccuracy = 0;
        double timestamp = 0;
    };

    static void Start() { status = Status::Failed; }
    static void Stop() { status = Status::Stopped; }
    static Status CurrentStatus() { return status; }
    static Fix LastFix() { return {}; }

private:
    static inline Status status = Status::Stopped;
};
