#pragma once
// Rasterises a catalogue sprite's shapes into RGBA layers (premultiplied is not used: straight alpha).
#include <cstdint>
#include <vector>

#include "Engine/SpriteCatalogue.h"

namespace Engine::SpriteArt
{
/// The four layers the backend composes: the shapes in their first colours, in their second colours, the outer
/// outlines and the inner outlines. Rows from the top; RGBA8 each.
struct Layers
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> body;
    std::vector<uint8_t> body2;
    std::vector<uint8_t> outline;
    std::vector<uint8_t> inner;
    /// body, then the outlines over it: what default material values draw, in one layer.
    std::vector<uint8_t> composite;
    bool hasBody2 = false;
    bool hasOutline = false;
    bool hasInner = false;
};

/// Draws at `scale` times the sprite's pixel size (at least 1 x 1, at most 2048 on a side).
Layers Rasterise(const SpriteInfo& sprite, float scale);
} // namespace Engine::SpriteArt
