#pragma once

/// An OpenGL ES 3 context with no display and no surface, current for as long as it lives.
class OffScreenContext {
public:
    /// Throws when there is none to be had.
    OffScreenContext();
    OffScreenContext(const OffScreenContext&) = delete;
    OffScreenContext& operator=(const OffScreenContext&) = delete;
    ~OffScreenContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};
