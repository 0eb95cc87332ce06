#include "platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine.h"

namespace platform {
namespace {

int windowWidth = EngineOptions::DEFAULT_WIDTH;
int windowHeight = EngineOptions::DEFAULT_HEIGHT;
int areaHeight = EngineOptions::DEFAULT_HEIGHT;
std::atomic<int> pictureWidth = EngineOptions::DEFAULT_WIDTH;
std::atomic<int> pictureHeight = EngineOptions::DEFAULT_HEIGHT;
/// The picture's size as a share of its area's; it outlasts a resize.
double resolutionScale = 1;
bool fullscreen = false;
bool autoRotating = false;
std::optional<AspectRatio> narrowest;

}  // namespace

int Screen::GetWidth() {
    return pictureWidth;
}

int Screen::GetHeight() {
    return pictureHeight;
}

int Screen::GetWindowWidth() {
    return windowWidth;
}

int Screen::GetWindowHeight() {
    return windowHeight;
}

int Screen::GetAreaWidth() {
    return windowWidth;
}

int Screen::GetAreaHeight() {
    return areaHeight;
}

void Screen::SetResolution(int width, int height) {
    pictureWidth = std::max(width, 1);
    pictureHeight = std::max(height, 1);
    resolutionScale = static_cast<double>(pictureHeight) / areaHeight;
}

void Screen::SetFullscreen(bool enable) {
    fullscreen = enable;
}

bool Screen::IsFullscreen() {
    return fullscreen;
}

Orientation Screen::GetOrientation() {
    return pictureWidth > pictureHeight ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void Screen::SetOrientation(Orientation requested) {
    autoRotating = requested == Orientation::AutoRotation;
}

bool Screen::IsAutoRotating() {
    return autoRotating;
}

void Screen::SetNeverSleep(bool enable) {
    enable ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Screen::OnWindowOpened(int width, int height, std::optional<AspectRatio> narrowestShape) {
    const bool shaped = narrowestShape && narrowestShape->width > 0 && narrowestShape->height > 0;
    narrowest = shaped ? narrowestShape : std::nullopt;
    resolutionScale = 1;
    fullscreen = false;
    autoRotating = false;
    windowWidth = windowHeight = 0;
    OnWindowResized(width, height);
}

void Screen::OnWindowResized(int width, int height) {
    if (width < 1 || height < 1 || (width == windowWidth && height == windowHeight)) return;
    windowWidth = width;
    windowHeight = height;
    areaHeight =
        narrowest ? std::max(std::min(height, width * narrowest->height / narrowest->width), 1) : height;
    pictureWidth = std::max(static_cast<int>(std::lround(width * resolutionScale)), 1);
    pictureHeight = std::max(static_cast<int>(std::lround(areaHeight * resolutionScale)), 1);
}

}  // namespace platform
