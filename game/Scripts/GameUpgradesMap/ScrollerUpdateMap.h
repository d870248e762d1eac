#pragma once
// The board's scroller set-up where the board shares a scene with other content (the world map shows it over
// itself): the same as the upgrades-map scene's, with a tighter lower limit, around where the camera looks.
#include <optional>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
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
    /// The camera half-height the board is laid out for: under another camera it is scaled to look the same on
    /// the screen. 0 keeps its scale.
    float _referenceHalfHeight = 0.0f;

protected:
    void OnBegin() override;
    /// The map's camera may still be flying or zooming to its variant when the board opens: the board follows.
    void OnLateUpdate() override;

private:
    struct View
    {
        Engine::Vector3 position;
        float halfHeight = 0.0f;
        bool operator==(const View&) const = default;
    };
    std::optional<View> CameraView() const;

    Engine::Ref<UpgradesMap> _upgradesMap;
    /// The board's own scale, before it is fitted to the camera.
    std::optional<Engine::Vector3> _boardScale;
    /// The camera's view the board was last set up for.
    std::optional<View> _view;
};
} // namespace GameUpgradesMap
