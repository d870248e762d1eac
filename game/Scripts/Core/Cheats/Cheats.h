#pragma once
// The developer cheats panel's front door: builders ask it for a section by header and tab and add controls.
#include <string>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class Transform;
}

namespace Core::Cheats
{
class CheatsSection;
class CheatsWindow;

/// All static; the component type itself is not used as an instance.
class Cheats : public Engine::Behaviour
{
public:
    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        /// Whether the panel may be shown; switched off at every start.
        bool IsEnabled = false;
        /// The single window, or none.
        Engine::Ref<CheatsWindow> window;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

    /// Where the window template is registered.
    static constexpr std::string_view WindowResourcePath = "UI/Cheats/CheatsWindow";
    /// Width given to each character of a caption.
    static constexpr int WidthPerChar = 30;
    /// Characters as shown (code points) x 30.
    static float CalcTextWidth(std::string_view text);
    static float CalcTextWidth(int length) { return static_cast<float>(length * WidthPerChar); }
    /// Code points of a UTF-8 text.
    static int CharCount(std::string_view text);

    static bool IsEnabled() { return Own().IsEnabled; }
    static CheatsWindow* window();

    /// Once: keeps `enabled`, makes the window from its template under `container`, hidden. Without a
    /// registered template it logs an error naming the path and does nothing.
    static void Initialize(Engine::Transform& container, bool enabled);
    /// A window exists (one being destroyed counts as none).
    static bool IsInitialized();
    static void DeInitialize();
    static void Show();
    static void Hide();
    static bool IsShown();
    /// The section of that header in that tab (an empty tab name: the default tab); null before Initialize.
    static CheatsSection* GetSection(const std::string& header, const std::string& tab);
    /// Fills demo tabs with one control of every kind; nothing in the game calls it.
    static void InitDemo();
};
} // namespace Core::Cheats
