/*
 * Builds a panel of sliders that change the camera's tuning values while the game runs. Setup must
 * come before OnBegin, which makes one slider per entry of Rows and ties it by field name to the
 * camera. Show and Close then switch the panel and the camera in opposite directions.
 */
#include "Scripts/CameraPack/CameraDebug.h"

#include <cstring>

#include "Engine/GameObject.h"
#include "Scripts/CameraPack/CameraDebugSlider.h"
#include "Scripts/CameraPack/TransparentCamera.h"

void CameraDebug::Setup(Parts parts)
{
    _camera = parts.camera;
    _panel = parts.panel;
    _rowsParent = parts.rowsParent;
    _rowTemplate = std::move(parts.rowTemplate);
    _frameRateButton = parts.frameRateButton;
}

// Matches the exact text of a row's field name. An unknown name gives null, which callers must
// test.
float* CameraDebug::Field(TransparentCamera& camera, const char* name)
{
    if (std::strcmp(name, "moveSpeed") == 0)
        return &camera.moveSpeed;
    if (std::strcmp(name, "maxDistancePerSwipe") == 0)
        return &camera.maxDistancePerSwipe;
    if (std::strcmp(name, "swipeSmoothness") == 0)
        return &camera.swipeSmoothness;
    if (std::strcmp(name, "zoomSpeed") == 0)
        return &camera.zoomSpeed;
    return nullptr;
}

void CameraDebug::OnBegin()
{
    if (auto* button = _frameRateButton.Get())
        button->SetActive(false);
    Engine::GameObject* parent = _rowsParent.Get() ? _rowsParent.Get() : &gameObject();
    for (const Row& row : Rows)
    {
        // Without a template no rows are made, but the panel is still closed below.
        if (!_rowTemplate)
            break;
        auto& object = Engine::Instantiate(_rowTemplate, parent);
        auto* slider = object.GetComponent<CameraDebugSlider>();
        if (!slider)
            continue;
        TransparentCamera* camera = _camera.Get();
        float* field = camera ? Field(*camera, row.field) : nullptr;
        Engine::Ref<TransparentCamera> cameraRef = _camera;
        const char* name = row.field;
        // A missing camera or field starts the slider at 0. The callback looks both up again for
        // each change, so it does nothing once the camera is gone; the name is held as a bare
        // pointer and its text must outlive the slider.
        slider->Init(row.field, row.min, row.max, field ? *field : 0.0f, [cameraRef, name](float value) {
            if (auto* c = cameraRef.Get())
                if (float* f = Field(*c, name))
                    *f = value;
        });
        _rows.emplace_back(slider);
    }
    if (auto* panel = _panel.Get())
        panel->SetActive(false);
}

void CameraDebug::Show()
{
    if (auto* panel = _panel.Get())
        panel->SetActive(true);
    if (auto* button = _frameRateButton.Get())
        button->SetActive(true);
    // Switching the component off does not stop the sliders, which write straight to its fields;
    // the new values are there when Close enables it again.
    if (auto* camera = _camera.Get())
        camera->SetEnabled(false);
}

void CameraDebug::Close()
{
    if (auto* panel = _panel.Get())
        panel->SetActive(false);
    if (auto* camera = _camera.Get())
        camera->SetEnabled(true);
}

// Any value other than 60 becomes 60. Only the stored number changes here.
void CameraDebug::SwitchFrameRate() { _targetFrameRate = _targetFrameRate == 60 ? 30 : 60; }
