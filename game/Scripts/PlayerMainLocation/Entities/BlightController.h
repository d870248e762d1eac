#pragma once
// The blight over a converted plot: it dissolves in by a material property, then the plain material returns.
// A renderer's material here is its own property bag, so the fade runs on the renderer's bag (its own copy)
// and the default material's values are written back when it ends.
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class Material;
class SpriteRenderer;
} // namespace Engine

namespace PlayerMainLocation::Entities
{
class BlightController : public Engine::Behaviour
{
public:
    /// The dissolve property.
    static constexpr std::string_view BlightDissolveProperty = "_DirectionalGlowFadeFade";

    BlightController();
    ~BlightController() override;

    Engine::Ref<Engine::SpriteRenderer> _sr;
    /// The default material's values (shared by the blights of the scene).
    std::shared_ptr<const Engine::Material> _defaultMat;
    /// The dissolve value at the end of the appearance.
    float _defaultPropertyValue = 1.0f;
    float _appearDuration = 1.0f;

    void ActivateBlight(std::function<void()> onComplete);
    void SetDefaultMat();
    void SetDeactiveView();
    /// The same as SetDefaultMat (nothing calls it).
    void SetActiveView() { SetDefaultMat(); }

protected:
    void OnCreate() override;
};
} // namespace PlayerMainLocation::Entities
