/*
 * Keeps the size, density and render share of the screen in one file-wide struct that the
 * functions read and write.
 */
#include "engine/render/Screen.h"

namespace {

struct Surface {
    glm::ivec2 size{540, 960};
    Vec2 renderShare{1};
    float dpi = 160;
} surface;

}  // namespace

int Screen::Width() { return surface.size.x; }
int Screen::Height() { return surface.size.y; }
Vec2 Screen::Size() { return surface.size; }
// Never 0, since SetRenderResolution divides by it.
void Screen::SetSize(int width, int height) { surface.size = glm::max(glm::ivec2(width, height), 1); }

float Screen::Dpi() { return surface.dpi; }
void Screen::SetDpi(float dotsPerInch) { surface.dpi = dotsPerInch; }

void Screen::SetRenderResolution(int width, int height) {
    // At 540 by 960, asking for 270 by 480 stores 0.5; after a resize to 1080 by 1920 that yields
    // 540 by 960.
    surface.renderShare = glm::min(Vec2(width, height) / Size(), 1.f);
}

glm::ivec2 Screen::RenderResolution() { return glm::max(glm::ivec2(glm::round(Size() * surface.renderShare)), 1); }

void Screen::Reset() { surface = {}; }
