#pragma once
// One rating star of a city on the map: full or empty.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

class MapLevelStar : public Engine::Behaviour
{
public:
    void Setup(Engine::SpriteRenderer& renderer, std::string emptySprite, std::string fullSprite);
    void SetState(bool full);
    bool IsFull() const { return _full; }

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::string _emptySprite;
    std::string _fullSprite;
    bool _full = false;
};
