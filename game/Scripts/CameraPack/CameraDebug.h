#pragma once
// The developer panel that tunes the map camera's drag and zoom while the game runs (debug builds of the scene
// only): one slider row per tuning field, a show and a close button, and a frame-rate switch.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class TransparentCamera;
class CameraDebugSlider;

class CameraDebug : public Engine::Behaviour
{
public:
    struct Row
    {
        const char* field;
        float min;
        float max;
    };
    static constexpr Row Rows[] = {{"moveSpeed", 0.01f, 10.0f},
                                   {"maxDistancePerSwipe", 0.0f, 200.0f},
                                   {"swipeSmoothness", 0.01f, 10.0f},
                                   {"zoomSpeed", 0.01f, 10.0f}};

    /// What the scene builder wires.
    struct Parts
    {
        TransparentCamera* camera = nullptr;
        Engine::GameObject* panel = nullptr;
        Engine::GameObject* rowsParent = nullptr;
        Engine::Template rowTemplate;
        Engine::GameObject* frameRateButton = nullptr;
    };
    void Setup(Parts parts);

    /// Opens the panel and takes the camera's input away.
    void Show();
    /// Hides the panel and gives the camera its input back.
    void Close();
    /// Switches the target frame rate between 30 and 60.
    void SwitchFrameRate();
    static int TargetFrameRate() { return _targetFrameRate; }
    const std::vector<Engine::Ref<CameraDebugSlider>>& SliderRows() const { return _rows; }

protected:
    void OnBegin() override;

private:
    static float* Field(TransparentCamera& camera, const char* name);

    Engine::Ref<TransparentCamera> _camera;
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::GameObject> _rowsParent;
    Engine::Template _rowTemplate;
    Engine::Ref<Engine::GameObject> _frameRateButton;
    std::vector<Engine::Ref<CameraDebugSlider>> _rows;
    static inline int _targetFrameRate = 60;
};
