#pragma once
// The tutorial's darkening. Made invisible and catching every touch (BlockAll) while its step waits to show;
// then SetPoint puts its round hole over the target, darkens the rest and lets touches through. The world-map
// camera stays frozen for the blackout's whole life.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class Transform;
namespace Ui
{
class Image;
class RectTransform;
} // namespace Ui
} // namespace Engine

namespace GameTutorial
{
class TutorBlackout : public Engine::Behaviour
{
public:
    /// The dark parts (the hole and the bands around it); only their alpha changes.
    std::vector<Engine::Ref<Engine::Ui::Image>> _spriteRenderer;
    /// The full-screen catcher shown while the blackout waits for its target.
    Engine::Ref<Engine::GameObject> _awaiterCollider;
    /// The hole, moved over the target and scaled like it, and the four dark bands (top, bottom, left, right)
    /// that fill the screen around it.
    Engine::Ref<Engine::GameObject> _hole;
    std::vector<Engine::Ref<Engine::Ui::RectTransform>> _bands;
    /// The hole's diameter at scale 1.
    static constexpr float HoleSize = 160.0f;

    void SetAlpha(float alpha);
    void BlockAll();
    void SetPoint(Engine::GameObject& target, float alpha, Engine::GameObject* customParent);
    bool IsBlocking() const;

    /// Fits the bands around the hole's current place.
    void LayoutBands();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
};
} // namespace GameTutorial
