/*
 * Joins two things by name: the lists of template references read from the asset, and the
 * templates registered at run time. An Instantiate call draws a random reference, looks its name
 * up in the registered map, copies the template, mirrors the copy if asked and then starts its
 * animation. Templates must therefore be registered before the first such call, and a listed name
 * without a template shows up only when it is drawn.
 */
#include "Scripts/Setups/FearsSetup.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Random.h"

#include <type_traits>

namespace Setups
{
FearsSetup FearsSetup::Load()
{
    FearsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void FearsSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("_fears", _fears).Field("_fearedDreams", _fearedDreams);
}

void FearsSetup::RegisterTemplate(Engine::Template prefab)
{
    // The key is its own copy, so moving the template into the map cannot disturb it. Registering
    // a name again replaces the earlier template.
    std::string name = prefab.name;
    _templates[std::move(name)] = std::move(prefab);
}

bool FearsSetup::RegisterFearedDream(Engine::Template prefab, size_t stages)
{
    // The count is only checked here, not stored.
    if (stages < 2)
    {
        Engine::Log::Error("[FearsSetup] Feared dream \"" + prefab.name + "\" has " + std::to_string(stages) +
                           " stages; a dream needs 2 or more");
        return false;
    }
    RegisterTemplate(std::move(prefab));
    return true;
}

const Engine::TemplateRef* FearsSetup::PickRandom(const std::vector<Engine::TemplateRef>& list,
                                                  std::string_view what) const
{
    if (list.empty())
    {
        Engine::Log::Error("[FearsSetup] The list of " + std::string(what) + " is empty");
        return nullptr;
    }
    // Relies on Range excluding its upper bound: with 3 entries the index must be 0, 1 or 2. The
    // pointer refers into the list, so it lasts only until that vector changes.
    return &list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

const Engine::TemplateRef* FearsSetup::GetRandomFear() const { return PickRandom(_fears, "fears"); }

const Engine::TemplateRef* FearsSetup::GetRandomFearedDream() const
{
    return PickRandom(_fearedDreams, "feared dreams");
}

template <class T> T* FearsSetup::Spawn(const Engine::TemplateRef* ref, Engine::Vector3 position, bool flipX)
{
    // No message here, because PickRandom has already logged the empty list.
    if (!ref)
        return nullptr;
    const auto found = _templates.find(ref->name);
    if (found == _templates.end() || !found->second)
    {
        Engine::Log::Error("[FearsSetup] No template registered as \"" + ref->name + "\"");
        return nullptr;
    }
    Engine::GameObject& object = Engine::Instantiate(found->second, position);
    T* fear = object.GetComponent<T>();
    if (!fear)
    {
        Engine::Log::Error("[FearsSetup] Template \"" + ref->name + "\" has no " +
                           (std::is_same_v<T, FearedDream> ? "FearedDream" : "Fear"));
        // The copy already exists at this point, so it has to be destroyed or it would stay behind
        // without a caller knowing of it.
        Engine::Destroy(&object);
        return nullptr;
    }
    // Negating keeps the template's own size: a scale x of 0.8 becomes -0.8.
    if (flipX)
    {
        Engine::Vector3 scale = object.transform().localScale();
        scale.x = -scale.x;
        object.transform().SetLocalScale(scale);
        fear->SetFlipState(true);
    }
    return fear;
}

Fear* FearsSetup::InstantiateFear(const Engine::Transform& target, Fear::AnimationType animationType, bool flipX,
                                  float timeScale, bool selfDestroy, float lifetimeConstraint)
{
    // Only the target's position at this moment is passed on, not the target itself.
    Fear* fear = Spawn<Fear>(GetRandomFear(), target.position(), flipX);
    if (fear)
        fear->PlayAnimation(animationType, timeScale, selfDestroy, lifetimeConstraint);
    return fear;
}

Fear* FearsSetup::InstantiateFear(Engine::Vector3 position, Fear::AnimationType animationType, bool flipX)
{
    Fear* fear = Spawn<Fear>(GetRandomFear(), position, flipX);
    if (fear)
        fear->PlayAnimation(animationType, 1.0f, false, -1.0f);
    return fear;
}

FearedDream* FearsSetup::InstantiateFearedDream(Engine::Vector3 position, bool flipX, float timeScale, bool selfDestroy,
                                                float lifetimeConstraint)
{
    FearedDream* dream = Spawn<FearedDream>(GetRandomFearedDream(), position, flipX);
    if (dream)
        dream->PlayAnimation(Fear::AnimationType::IDLE, timeScale, selfDestroy, lifetimeConstraint);
    return dream;
}

FearedDream* FearsSetup::InstantiateFearedDreamTest()
{
    return InstantiateFearedDream(Engine::Vector3{0.0f, 0.0f, 0.0f}, false, 1.0f, false, -1.0f);
}
} // namespace Setups
