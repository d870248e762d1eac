#pragma once
// Scales square interface art with the screen's aspect, within tight bounds.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
struct SquareResizerDef
{
    /// Width over height the art was made for (9 / 16).
    float defaultScreenResolution = 0.5625f;
    float maxScaleMultiplier = 1.04f;
    float minScaleMultiplier = 0.92f;
};

/// Runs once, when created.
class SquareResizer : public Engine::Behaviour
{
public:
    explicit SquareResizer(const SquareResizerDef& def = {})
        : _defaultScreenResolution(def.defaultScreenResolution), _maxScaleMultiplier(def.maxScaleMultiplier),
          _minScaleMultiplier(def.minScaleMultiplier)
    {
    }

    /// Caches the screen's width and height in pixels. The game context calls it when it initialises the game;
    /// a resizer created before that calls it itself.
    static void Initialize();
    static Engine::Vector2 CachedScreenResolution() { return _cachedScreenResolution; }
    /// Forgets the cached resolution, so the next resizer reads the screen again.
    static void ResetForTests() { _cachedScreenResolution = {}; }

    /// Local scale (s, s, 1) with s = source scale x adaptive scale, clamped to [min, max] x source scale.
    void Resize();

protected:
    void OnCreate() override;

private:
    static inline Engine::Vector2 _cachedScreenResolution{};
    float _defaultScreenResolution;
    float _maxScaleMultiplier;
    float _minScaleMultiplier;
    float _adaptiveScale = 0.0f;
    float _sourceScale = 0.0f;
};
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
