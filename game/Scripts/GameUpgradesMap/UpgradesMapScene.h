#pragma once
// The scroller of the "UpgradesMap" scene, set up once the board is built: vertical only, from the board's foot to
// its top, starting on the main track's next upgrade.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class SceneScroller;

namespace GameUpgradesMap
{
class UpgradesMap;

class UpgradesMapScene : public Engine::Behaviour
{
public:
    /// Share of the camera's half-height in the lower limit.
    static constexpr float SceneMinYFactor = 2.7f;

    float GetSceneMinY() const;
    float GetSceneStartY() const;

    Engine::Ref<SceneScroller> _sceneScroller;
    Engine::Ref<UpgradesMap> _upgradesMap;

protected:
    void OnCreate() override;
};
} // namespace GameUpgradesMap
