#pragma once
// Puts a house's windows, window blocks and lanterns above the house sprite in its sorting layer.
#include <vector>

namespace Engine
{
class GameObject;
class SpriteRenderer;
} // namespace Engine

class HouseLayerOrderFixer
{
public:
    /// With b the house's order: windows b + addend, sprites under the blocks b + 2 x addend; a lantern (an object
    /// with a Lantern) b + 3 x addend and its first child's sprite b + 4 x addend; any other object is a lantern
    /// group whose children are each placed as a lantern. Every sprite takes the house's sorting layer.
    static void FixLayerOrders(Engine::SpriteRenderer& house, const std::vector<Engine::GameObject*>& windows,
                               Engine::GameObject* windowsBlocksParent, Engine::GameObject* blinkingObject,
                               int orderAddend);
};
