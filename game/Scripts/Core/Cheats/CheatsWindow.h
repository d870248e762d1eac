#pragma once
// The cheats panel: a strip of tabs over a scroll view of collapsible sections. Layout runs only while the
// window is shown, and once more one frame after it is shown, with the sizes of the shown window.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"

namespace Engine::Ui
{
class Button;
class RectTransform;
class ScrollRect;
} // namespace Engine::Ui

namespace Core::Cheats
{
class CheatsSection;
class CheatsTabButton;

struct CheatsWindowDef
{
    Engine::GameObject* root = nullptr;
    Engine::Ui::RectTransform* contentHolder = nullptr;
    Engine::Ui::ScrollRect* contentScrollRect = nullptr;
    Engine::Ui::ScrollRect* tabsScrollRect = nullptr;
    Engine::Ui::Button* closeBtn = nullptr;
    Engine::Template sectionPrefab;
    Engine::Template tabButtonPrefab;
};

class CheatsWindow : public Engine::Behaviour
{
public:
    static constexpr std::string_view DefaultTabName = "Default";

    class Tab
    {
    public:
        explicit Tab(std::string name) : Name(std::move(name)) {}
        /// The first section with this header, or null.
        CheatsSection* FindSection(std::string_view name) const;

        std::string Name;
        std::vector<Engine::Ref<CheatsSection>> Sections;
        Engine::Ref<CheatsTabButton> Button;
    };

    explicit CheatsWindow(const CheatsWindowDef& def);

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Ui::RectTransform> contentHolder;
    Engine::Ref<Engine::Ui::ScrollRect> contentScrollRect;
    Engine::Ref<Engine::Ui::ScrollRect> tabsScrollRect;
    Engine::Ref<Engine::Ui::Button> closeBtn;
    Engine::Template sectionPrefab;
    Engine::Template tabButtonPrefab;
    std::vector<Tab> tabs;
    int currentTab = 0;
    /// Set in the template; not consulted.
    bool toggleCheats = false;

    bool IsShown() const { return _isShown; }
    void Show();
    void Hide();
    void Toggle();

    CheatsSection* GetSection(const std::string& header, const std::string& tabName);
    void SwitchToTab(int idx);
    void RebuildLayout();
    /// Scrolls a just expanded section into view: its bottom to the viewport's bottom edge, or its top to the top
    /// edge when it is taller than the viewport.
    void FocusOnIfRequired(CheatsSection& section);
    Tab& EnsureTab(const std::string& name);
    void CreateTabButton(Tab& tab);
    void RecalcTabsLayout();
    float MaxRowWidth() const { return GetContentWidth(); }
    float GetContentWidth() const;

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Routine RebuildAfterOneFrame();
    int TabIndexOf(const CheatsSection& section) const;

    bool _isShown = true;
};
} // namespace Core::Cheats
