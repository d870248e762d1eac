#pragma once
// Widens the orthographic camera on screens taller than 2:1 so that a fixed world width stays visible.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
struct CameraResizerDef
{
    /// World units the camera keeps across the screen.
    float baseWidth = 9.0f;
};

/// On an object with an orthographic Engine::Camera. Runs once, when created.
class CameraResizer : public Engine::Behaviour
{
public:
    explicit CameraResizer(const CameraResizerDef& def = {}) : _baseWidth(def.baseWidth) {}

    /// Raised when the camera's size has been set.
    Engine::Event<> OnCameraResized;
    bool Resized() const { return _resized; }

    /// Nothing when already resized or when height / width is not above 1.4. Otherwise the orthographic size
    /// becomes baseWidth x 0.5 / width x height, or baseWidth when that is below 9.
    void SetupCamera();

protected:
    void OnCreate() override;

private:
    float _baseWidth;
    bool _resized = false;
};
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
