#pragma once
// A tap effect a template can carry (no code creates it): a spirit that grows, fades and drifts up to one side,
// then removes its whole object.
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

class TouchHydraController : public Engine::Behaviour
{
public:
    /// Scene data: sprite names of each side and the spirit's renderer.
    void Setup(std::vector<std::string> leftSprites, std::vector<std::string> rightSprites,
               Engine::SpriteRenderer* objSpirit);

protected:
    void OnBegin() override;

private:
    std::vector<std::string> _leftSprites;
    std::vector<std::string> _rightSprites;
    Engine::Ref<Engine::SpriteRenderer> _objSpirit;
};
