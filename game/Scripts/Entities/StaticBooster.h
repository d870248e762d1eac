#pragma once
// A booster of the earlier generation that stays in place and shows an advertising arrow while a rewarded video
// is available. Placed in no scene.
#include "Engine/Object.h"
#include "Scripts/Entities/Booster.h"

namespace Engine
{
class GameObject;
}

namespace Entities
{
class StaticBooster : public Booster
{
public:
    void SetArrow(Engine::GameObject* arrow);
    /// The arrow is shown exactly while a video is available.
    void Refresh(bool videoAvailable);

private:
    Engine::Ref<Engine::GameObject> _adArrow;
};
} // namespace Entities
