#pragma once
// A decoration of a kingdom's land that changes its sprite when the land is captured.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

namespace GlobalMap
{
class EnvironmentItemConverter : public Engine::Behaviour
{
public:
    void Setup(Engine::SpriteRenderer& renderer, std::string defaultVariant, std::string convertedVariant);
    /// The converted or the default sprite; instant has no effect.
    void SetView(bool isConverted, bool instant);
    const std::string& DefaultVariant() const { return _defaultVariant; }
    const std::string& ConvertedVariant() const { return _convertedVariant; }
    Engine::SpriteRenderer* Renderer() const { return _sr.Get(); }

private:
    Engine::Ref<Engine::SpriteRenderer> _sr;
    std::string _defaultVariant;
    std::string _convertedVariant;
};
} // namespace GlobalMap
