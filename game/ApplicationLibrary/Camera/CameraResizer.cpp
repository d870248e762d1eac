#include "ApplicationLibrary/Camera/CameraResizer.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Screen.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
void CameraResizer::OnCreate() { SetupCamera(); }

void CameraResizer::SetupCamera()
{
    const auto width = static_cast<float>(Engine::Ui::Screen::width());
    const auto height = static_cast<float>(Engine::Ui::Screen::height());
    if (_resized || !(height / width > 1.4f))
        return;
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera)
    {
        Engine::Log::Error("[CameraResizer] '" + gameObject().name() + "' has no Camera");
        return;
    }
    float size = _baseWidth * 0.5f / width * height;
    // Compared with the constant 9 on purpose, not with the base width.
    if (size < 9.0f)
        size = _baseWidth;
    // A zero-length size tween completes, with its callback, inside the call.
    camera->SetOrthographicSize(size);
    _resized = true;
    OnCameraResized.Invoke();
}
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
