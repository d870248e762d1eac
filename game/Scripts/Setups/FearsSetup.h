#pragma once
// The templates of the fear bubbles and of the feared dreams, by name. The asset is assets/config/FearsSetup.json;
// the scene that owns the templates registers their builders, and the Instantiate operations copy a random one.
// An empty list or an unregistered template is logged and gives nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Engine/Math.h"
#include "Engine/Scene.h"
#include "Scripts/Entities/Fear.h"
#include "Scripts/Entities/FearedDream.h"

namespace Engine
{
class Transform;
}

namespace Setups
{
class FearsSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/FearsSetup.json";

    /// The asset over the class defaults (no templates). A missing file gives the defaults and one warning; a
    /// malformed file or field throws Engine::ConfigError naming the file and the field.
    static FearsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// Makes a template's builder known by its name (the scene that owns the fear templates does it).
    void RegisterTemplate(Engine::Template prefab);
    /// A dream template of `stages` pictures; fewer than 2 is an error naming the template, which stays unknown.
    bool RegisterFearedDream(Engine::Template prefab, size_t stages);

    /// A template at a uniformly random index of its list; null (logged) when the list is empty.
    const Engine::TemplateRef* GetRandomFear() const;
    const Engine::TemplateRef* GetRandomFearedDream() const;

    /// A copy of a random fear at the target's position, mirrored when flipX (x of its local scale negated and its
    /// flipped flag set), playing the animation; null (logged) when there is none to copy.
    Fear* InstantiateFear(const Engine::Transform& target, Fear::AnimationType animationType, bool flipX,
                          float timeScale, bool selfDestroy, float lifetimeConstraint);
    /// The same at a world position, with time scale 1, no self-destruction and no lifetime constraint (-1).
    Fear* InstantiateFear(Engine::Vector3 position, Fear::AnimationType animationType, bool flipX);
    /// A copy of a random feared dream at the position, mirrored when flipX, playing its IDLE animation.
    FearedDream* InstantiateFearedDream(Engine::Vector3 position, bool flipX, float timeScale, bool selfDestroy,
                                        float lifetimeConstraint);
    /// A feared dream at the world origin, not mirrored, time scale 1, no self-destruction, lifetime -1.
    FearedDream* InstantiateFearedDreamTest();

    std::vector<Engine::TemplateRef> _fears;
    std::vector<Engine::TemplateRef> _fearedDreams;

private:
    const Engine::TemplateRef* PickRandom(const std::vector<Engine::TemplateRef>& list, std::string_view what) const;
    /// Copies the template at the position and returns its Fear (or the derived type), mirrored when flipX.
    template <class T> T* Spawn(const Engine::TemplateRef* ref, Engine::Vector3 position, bool flipX);

    std::map<std::string, Engine::Template, std::less<>> _templates;
};
} // namespace Setups
