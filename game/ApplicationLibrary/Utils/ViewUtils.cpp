/*
 * Works out the camera's half height from the screen shape, measures label text, unpacks colours
 * and searches object trees by name. The functions are independent of each other and keep no
 * state.
 */
#include "ApplicationLibrary/Utils/ViewUtils.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Painter.h"
#include "Engine/Ui/Text.h"

namespace CodeBase::ApplicationLibrary::Utils
{
namespace
{
constexpr float BaseScreenRatio = 1280.0f / 720.0f;
} // namespace

float ViewUtils::ScreenHalfHeight()
{
    const auto& app = Engine::Application::Current();
    return ScreenHalfHeight(app.screenWidth(), app.screenHeight());
}

float ViewUtils::ScreenHalfHeight(int screenWidth, int screenHeight)
{
    // Both sides are cast first, since integer division would drop the fraction. A 1080 x 2400
    // screen gives 2.222 / 1.778 = 1.25, so 8.0 units; wider screens stay at 6.4.
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return std::max(ratio / BaseScreenRatio, 1.0f) * BaseScreenHalfHeight;
}

float ViewUtils::GetOneLineTextWidth(const Engine::Ui::Text& text)
{
    Engine::TextStyle style;
    style.fontSize = text.resolvedFontSize();
    style.bold = text.bold();
    style.wrap = false;
    style.richText = false; // every character counts, tags too
    return Engine::MeasureText(text.text(), style).x;
}

ViewUtils::Color32 ViewUtils::NewColor(uint32_t aCol)
{
    auto channel = [aCol](int shift) { return static_cast<uint8_t>((aCol >> shift) & 0xFFu); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Engine::GameObject* ViewUtils::FindInChildren(Engine::Transform& parent, std::string_view name)
{
    Engine::GameObject& object = parent.gameObject();
    if (object.name() == name)
        return &object;
    // Each child's whole subtree is searched before the next child, so a deep match under the
    // first child wins over a direct second child.
    for (const auto& child : object.children())
        if (Engine::GameObject* found = FindInChildren(child->transform(), name))
            return found;
    return nullptr;
}
} // namespace CodeBase::ApplicationLibrary::Utils
