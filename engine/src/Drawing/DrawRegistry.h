#pragma once
// Internal state of the sorting space: registered drawables and pending screenshot requests.
#include <filesystem>
#include <functional>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Rendering.h"

namespace Engine::DrawRegistry
{
struct Entry
{
    Ref<Behaviour> owner;
    IDrawable* drawable = nullptr;
    uint64_t serial = 0;
};
/// Drops entries whose owner died and returns the rest in registration order.
std::vector<Entry>& LiveEntries();

struct ScreenshotRequest
{
    std::filesystem::path file;
    int64_t frame = 0;
    std::function<void(bool)> done;
};
std::vector<ScreenshotRequest>& PendingScreenshots();
} // namespace Engine::DrawRegistry
