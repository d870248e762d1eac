/*
 * Assembles a tree as an object with its silhouette and a child object with the spot, then adds
 * the Tree component last, when both already exist. The burst is handed to the tree as a template,
 * so none of it is spawned here.
 */
#include "Templates/HomeTreeTemplates.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Entities/Tree.h"
#include "Templates/BurstTemplate.h"

namespace Templates
{
Tree& HomeTreeTemplates::BuildTree(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position)
{
    auto& object = Engine::CreateObject(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    // The spot comes first: the tree reads it as its first child.
    auto& spotObject = Engine::CreateObject("Spot", &object);
    auto& spot = spotObject.AddComponent<Engine::SpriteRenderer>();
    spot.SetSprite("home_tree_spot");
    spot.SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    spot.SetSortingOrder(TreeSortingOrder);
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("home_tree");
    sprite.SetSortingOrder(TreeSortingOrder + 1);
    auto& tree = object.AddComponent<Tree>();
    tree.SetVanishingEffect(VanishingEffectTemplate());
    return tree;
}

Engine::Template HomeTreeTemplates::VanishingEffectTemplate()
{
    // Order 33 draws the burst over the spot at 31 and the silhouette at 32, yet still under the
    // building timers at 40.
    return BurstTemplate("TreeVanishing", {.count = 18,
                                           .speed = {0.8f, 2.0f},
                                           .size = {0.12f, 0.3f},
                                           .lifetime = {0.5f, 0.9f},
                                           .color = {0.25f, 0.45f, 0.45f, 0.9f},
                                           .sortingOrder = TreeSortingOrder + 2});
}
} // namespace Templates
