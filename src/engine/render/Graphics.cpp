/*
 * Owns the OpenGL side of drawing and hands each frame to a `FramePainter`. The painter draws into
 * an off-screen target, which is then copied to the window if there is one. Reading pixels uses
 * that same target, so it works with and without a window.
 */
#include "engine/render/Graphics.h"

#include <stdexcept>

#include "engine/render/Screen.h"
#include "engine/render/gl/FramePainter.h"
#include "engine/render/gl/OffScreenContext.h"

namespace {

Graphics* current = nullptr;

}  // namespace

struct Graphics::Parts {
    explicit Parts(std::unique_ptr<OffScreenContext> context) : ownContext(std::move(context)) {}

    // Members are destroyed in reverse order, so as the first one the context goes last, after the
    // GL objects that need it.
    std::unique_ptr<OffScreenContext> ownContext;  ///< none in a window; it must outlive the rest
    FramePainter painter;
    std::optional<Target> screen;
    int drawCalls = 0;
    MemoryUse::Share backBuffer{MemoryUse::Owner::BackBuffer};
};

std::unique_ptr<Graphics> Graphics::InCurrentContext() {
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    // A context that doesn't know the query leaves `version` at 0, which fails here too.
    if (version < 3) throw std::runtime_error("OpenGL ES 3 is not available");
    return std::make_unique<Graphics>(std::make_unique<Parts>(nullptr));
}

std::unique_ptr<Graphics> Graphics::OffScreen() {
    return std::make_unique<Graphics>(std::make_unique<Parts>(std::make_unique<OffScreenContext>()));
}

Graphics* Graphics::Current() { return current; }

Graphics::Graphics(std::unique_ptr<Parts> made) : parts(std::move(made)) { current = this; }

Graphics::~Graphics() {
    // A newer instance may have taken over `current`, and must keep it.
    if (current == this) current = nullptr;
}

void Graphics::DrawFrame() {
    std::optional<Target>& screen = parts->screen;
    // The target is made anew only when the render resolution changes.
    if (!screen || screen->Size() != Screen::RenderResolution()) screen.emplace(Screen::RenderResolution());
    parts->drawCalls = parts->painter.Draw(*screen);
    if (parts->ownContext) return;
    screen->CopyTo(0, Screen::Size());
    parts->backBuffer.Set(static_cast<std::int64_t>(Screen::Size().x) * Screen::Size().y * sizeof(Pixel));
}

Bitmap Graphics::ReadPixels() {
    if (!parts->screen) DrawFrame();
    return parts->screen->Read(Screen::Size());
}

int Graphics::DrawCalls() const { return parts->drawCalls; }

void Graphics::Finish() { glFinish(); }

void Graphics::WarmUp() { parts->painter.WarmUp(); }
