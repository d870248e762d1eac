/*
 * Keeps one cheats window in the session's state and passes the static calls on to it. Initialize
 * builds the window from its template, and the other calls reach it through window(), which gives
 * null when there is none. Before Initialize or after DeInitialize, Show and Hide therefore do
 * nothing and GetSection returns null.
 */
#include "Scripts/Core/Cheats/Cheats.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Cheats/CheatsWindow.h"
#include "Scripts/Core/GameState.h"

namespace Core::Cheats
{
Cheats::State& Cheats::Own() { return Core::State().cheats; }

// Counts the bytes that start a character: UTF-8 continuation bytes have the top bits 10 and are
// passed over. A two-byte letter such as C3 A9 counts once, so its caption width is 30 and not 60.
int Cheats::CharCount(std::string_view text)
{
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            ++count;
    return count;
}

float Cheats::CalcTextWidth(std::string_view text) { return CalcTextWidth(CharCount(text)); }

CheatsWindow* Cheats::window()
{
    // A window already marked for destruction may still be referenced, so it is filtered out here
    // for every caller.
    CheatsWindow* w = Own().window.Get();
    return w && !w->gameObject().IsDestroying() ? w : nullptr;
}

void Cheats::Initialize(Engine::Transform& container, bool enabled)
{
    if (IsInitialized())
        return;
    const Engine::Template* prefab = Engine::Resources::Load(WindowResourcePath);
    if (!prefab)
    {
        Engine::Log::Error("[Cheats] No window template registered at \"" + std::string(WindowResourcePath) +
                           "\": the cheats panel is not made");
        return;
    }
    Engine::GameObject& object = Engine::Instantiate(*prefab, &container.gameObject());
    auto* made = object.GetComponent<CheatsWindow>();
    if (!made)
    {
        Engine::Log::Error("[Cheats] The template at \"" + std::string(WindowResourcePath) +
                           "\" has no CheatsWindow on its root: the cheats panel is not made");
        // Takes the unusable copy out again, so a failed attempt leaves no stray object under the
        // container.
        Engine::Destroy(&object);
        return;
    }
    // The window's canvas takes the screen's size now, so the first tabs are laid out against the real width.
    Engine::Ui::Canvas::ForceUpdateCanvases();
    // State is written only once the window is known to be good; after a failure IsInitialized
    // stays false and a later call can try again.
    Own().IsEnabled = enabled;
    Own().window = made;
    made->Hide();
}

// HasState is asked first because window() reads the session's state.
bool Cheats::IsInitialized() { return Core::HasState() && window() != nullptr; }

void Cheats::DeInitialize()
{
    if (!IsInitialized())
        return;
    Engine::Destroy(&window()->gameObject());
    Own().window.Reset();
}

void Cheats::Show()
{
    // Only showing depends on the enabled flag; Hide works on a disabled panel too.
    if (IsEnabled())
        if (auto* w = window())
            w->Show();
}

void Cheats::Hide()
{
    if (auto* w = window())
        w->Hide();
}

bool Cheats::IsShown()
{
    auto* w = window();
    return w && w->IsShown();
}

CheatsSection* Cheats::GetSection(const std::string& header, const std::string& tab)
{
    auto* w = window();
    return w ? w->GetSection(header, tab) : nullptr;
}

void Cheats::InitDemo()
{
    // The chains below use GetSection's result unchecked, and without a window it is null.
    if (!IsInitialized())
        return;
    // The controls' callbacks run after this function has ended, so they capture this lambda by
    // copy.
    auto log = [](const std::string& what) { Engine::Log::Info("[Cheats] demo " + what); };
    GetSection("Buttons", "Demo")
        ->AddButton("Button", [] {})
        .AddButton("Logs", [log] { log("button"); })
        .AddLineBreaker()
        .AddButton(
            "Disabled", [] {}, [] { return false; })
        .AddButton(
            "Closes the panel", [] {}, {}, true);
    GetSection("Labels", "Demo")->AddLabel("Label").AddLabel("Framed label", true).AddDynamicLabel([] {
        return std::to_string(Engine::Time::frameCount());
    });
    GetSection("Inputs", "Demo")
        ->AddButtonInt("Integer", [log](int32_t v) { log(std::to_string(v)); })
        .AddButtonFloat("Float", [log](float v) { log(std::to_string(v)); })
        .AddButtonString("Text", [log](const std::string& v) { log(v); });
    GetSection("Toggles and sliders", "Demo 2")
        ->AddToggle("Toggle", [log](bool on) { log(on ? "on" : "off"); })
        .AddSlider(
            "Slider", [log](float v) { log(std::to_string(v)); }, 0.0f, 10.0f, 5.0f, false)
        .AddValueChangeShortcut("Value", 100,
                                std::function<void(int32_t)>([log](int32_t v) { log(std::to_string(v)); }),
                                std::vector<int32_t>{1, 10});
}
} // namespace Core::Cheats
