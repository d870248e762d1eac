/*
 * Takes the sorting order and layer of the house sprite once and derives the order of each part
 * from them by fixed steps. With house order 10 and addend 5, windows get 15, block sprites 20, a
 * lantern 25 and its first child 30. The values are absolute, not added to what a part had before,
 * so a second call gives the same result.
 */
#include "Scripts/City/HouseLayerOrderFixer.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Entities/Lantern.h"

namespace
{
void Place(Engine::SpriteRenderer* sprite, const std::string& layer, int order)
{
    // Callers pass the result of GetComponent unchecked, so a part without a sprite ends here and
    // keeps its settings.
    if (!sprite)
        return;
    sprite->SetSortingLayerName(layer);
    sprite->SetSortingOrder(order);
}

void PlaceLantern(Engine::GameObject& lantern, const std::string& layer, int base, int addend)
{
    Place(lantern.GetComponent<Engine::SpriteRenderer>(), layer, base + 3 * addend);
    if (auto* first = lantern.GetChild(0))
        Place(first->GetComponent<Engine::SpriteRenderer>(), layer, base + 4 * addend);
}
} // namespace

void HouseLayerOrderFixer::FixLayerOrders(Engine::SpriteRenderer& house,
                                          const std::vector<Engine::GameObject*>& windows,
                                          Engine::GameObject* windowsBlocksParent, Engine::GameObject* blinkingObject,
                                          int orderAddend)
{
    const int base = house.sortingOrder();
    const std::string layer = house.sortingLayerName();
    for (auto* window : windows)
        if (window)
            Place(window->GetComponent<Engine::SpriteRenderer>(), layer, base + orderAddend);
    if (windowsBlocksParent)
        for (auto* sprite : windowsBlocksParent->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            Place(sprite, layer, base + 2 * orderAddend);
    if (!blinkingObject)
        return;
    if (blinkingObject->GetComponent<Lantern>())
    {
        PlaceLantern(*blinkingObject, layer, base, orderAddend);
        return;
    }
    // No Lantern on the object itself, so it is treated as a group; an empty group changes
    // nothing.
    for (const auto& child : blinkingObject->children())
        PlaceLantern(*child, layer, base, orderAddend);
}
