#pragma once
// The board's scroller set-up where the board shares a scene with other content: the same as the upgrades-map
// scene's, with a tighter lower limit.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class SceneScroller;

namespace GameUpgradesMap
{
class UpgradesMap;

class ScrollerUpdateMap : public Engine::Behaviour
{
public:
    static constexpr float SceneMinYFactor = 0.7f;

    void ShowUpgradesMap();
    float GetSceneMinY() const;
    float GetSceneStartY() const;

    Engine::Ref<SceneScroller> _contentScroller;

protected:
    void OnBegin() override;

private:
    Engine::Ref<UpgradesMap> _upgradesMap;
};
} // namespace GameUpgradesMap
