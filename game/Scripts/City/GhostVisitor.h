#pragma once
// One ghost haunting a ruined house: it faces where it drifts (a down-right or an up-left look, mirrored for the
// other side) and leaves a trail while it travels.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
} // namespace Engine

class GhostVisitor : public Engine::Behaviour
{
public:
    void SetDirection(Engine::Vector3 direction);
    void InvertDirection() { SetDirection(-_direction); }
    void EnableTrails();
    void DisableTrails();
    void SetSortingLayer(const std::string& layerName, int order);
    bool GivenDirection() const { return _direction.x * _direction.x + _direction.y * _direction.y >= 1e-10f; }
    Engine::Vector3 Direction() const { return _direction; }

    /// Scene data.
    void SetParts(Engine::SpriteRenderer* renderer, std::string leftUpSprite, std::string rightDownSprite,
                  Engine::GameObject* trail);
    Engine::SpriteRenderer* Renderer() const { return _renderer.Get(); }
    bool TrailShown() const;

private:
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::string _leftUpSprite;
    std::string _rightDownSprite;
    Engine::Ref<Engine::GameObject> _trail;
    Engine::Vector3 _direction{};
};
