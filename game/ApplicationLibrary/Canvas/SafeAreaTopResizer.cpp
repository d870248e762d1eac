/*
 * Pushes an interface element down once by an offset derived from the screen height and the safe
 * area. OnBegin gathers the device model and screen values, and TopOffset turns them into the
 * offset from its arguments alone.
 */
#include "ApplicationLibrary/Canvas/SafeAreaTopResizer.h"

#include <algorithm>
#include <cctype>

#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
namespace
{
std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values, so each char passes through unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

float SafeAreaTopResizer::TopOffset(const std::string& deviceModel, float screenHeight, float safeAreaY,
                                    float safeAreaHeight)
{
    // A phone family whose reported safe area misses its notch.
    if (Lower(deviceModel).find("ane-") != std::string::npos)
        return -85.0f;
    // Screen height 2400 with a safe area at y 100 and height 2200 leaves a top inset of 100,
    // giving -50.
    return -0.5f * (screenHeight - (safeAreaHeight + safeAreaY));
}

void SafeAreaTopResizer::OnBegin()
{
    auto* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect)
        throw Engine::NullReferenceError();
    const Engine::Rect safeArea = Engine::Ui::Screen::safeArea();
    const float offset = TopOffset(Engine::SystemInfo::DeviceModel(), static_cast<float>(Engine::Ui::Screen::height()),
                                   safeArea.y, safeArea.height);
    // The offset adds to the current y, so a second run would shift the element again; x is always
    // reset to 0.
    rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y + offset});
}
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
