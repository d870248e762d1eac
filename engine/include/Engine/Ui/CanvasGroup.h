#pragma once
// Alpha and interaction switches for a UI subtree.
#include "Engine/Behaviour.h"

namespace Engine::Ui
{
struct CanvasGroupDef
{
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Multiplies the alpha of everything drawn below it; `interactable` false makes the widgets below
/// non-interactable; `blocksRaycasts` false lets touches through the graphics below. Groups nest (their
/// effects combine) unless `ignoreParentGroups`. A disabled group has no effect.
class CanvasGroup final : public Behaviour
{
public:
    explicit CanvasGroup(const CanvasGroupDef& def = {})
        : _alpha(def.alpha), _interactable(def.interactable), _blocksRaycasts(def.blocksRaycasts),
          _ignoreParentGroups(def.ignoreParentGroups)
    {
    }
    /// 0..1 (clamped).
    float alpha() const { return _alpha; }
    void SetAlpha(float value) { _alpha = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha;
    bool _interactable;
    bool _blocksRaycasts;
    bool _ignoreParentGroups;
};
} // namespace Engine::Ui
