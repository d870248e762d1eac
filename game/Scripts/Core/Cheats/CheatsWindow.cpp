/*
 * Groups cheat sections into tabs, creating both on demand, and stacks the sections in a scroll
 * view. GetSection finds or makes the tab, then the section, and subscribes to the section's
 * events, which come back as RebuildLayout, FocusOnIfRequired or Hide. SwitchToTab changes which
 * sections are active and lays them out again. Handlers keep a tab's index and a Ref to the
 * window, since the tabs vector may move its items and the window may be destroyed first; tabs
 * must therefore keep their order.
 */
#include "Scripts/Core/Cheats/CheatsWindow.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Cheats/CheatsTabButton.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"
#include "Scripts/Core/Utils/TransformExtensions.h"

namespace Core::Cheats
{
using Core::Utils::RectTransformExtensions;

CheatsSection* CheatsWindow::Tab::FindSection(std::string_view name) const
{
    for (const auto& section : Sections)
        if (auto* s = section.Get(); s && s->Header == name)
            return s;
    return nullptr;
}

CheatsWindow::CheatsWindow(const CheatsWindowDef& def)
    : root(def.root), contentHolder(def.contentHolder), contentScrollRect(def.contentScrollRect),
      tabsScrollRect(def.tabsScrollRect), closeBtn(def.closeBtn), sectionPrefab(def.sectionPrefab),
      tabButtonPrefab(def.tabButtonPrefab)
{
}

void CheatsWindow::OnBegin()
{
    if (auto* button = closeBtn.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CheatsWindow::Hide));
}

void CheatsWindow::OnDestroy()
{
    // The game state may already be gone at shutdown. The shared ref is cleared only while it
    // still points here, so another window's registration survives.
    if (Core::HasState() && Cheats::Own().window == this)
        Cheats::Own().window.Reset();
}

// _isShown starts out true, so a newly made window ignores Show until Hide has run once.
void CheatsWindow::Show()
{
    if (_isShown || !Cheats::IsEnabled())
        return;
    _isShown = true;
    if (auto* r = root.Get())
        r->SetActive(true);
    StartRoutine(RebuildAfterOneFrame());
}

Engine::Routine CheatsWindow::RebuildAfterOneFrame()
{
    co_await Engine::NextFrame{};
    RebuildLayout();
}

void CheatsWindow::Hide()
{
    if (!_isShown)
        return;
    if (auto* r = root.Get())
        r->SetActive(false);
    _isShown = false;
}

void CheatsWindow::Toggle()
{
    if (_isShown)
        Hide();
    else
        Show();
}

float CheatsWindow::GetContentWidth() const
{
    auto* holder = contentHolder.Get();
    return holder ? RectTransformExtensions::GetPixelWidth(*holder) : 0.0f;
}

int CheatsWindow::TabIndexOf(const CheatsSection& section) const
{
    for (size_t i = 0; i < tabs.size(); ++i)
        for (const auto& s : tabs[i].Sections)
            if (s.Get() == &section)
                return static_cast<int>(i);
    return -1;
}

CheatsSection* CheatsWindow::GetSection(const std::string& header, const std::string& tabName)
{
    Tab& tab = EnsureTab(tabName.empty() ? std::string(DefaultTabName) : tabName);
    // The index stays right when the vector grows, while a pointer to the Tab would dangle after a
    // reallocation.
    const int tabIndex = static_cast<int>(&tab - tabs.data());
    if (auto* existing = tab.FindSection(header))
        return existing;

    auto* holder = contentHolder.Get();
    if (!holder || !sectionPrefab)
        return nullptr;
    Engine::GameObject& object = Engine::Instantiate(sectionPrefab, &holder->gameObject());
    auto* section = object.GetComponent<CheatsSection>();
    if (!section)
    {
        Engine::Destroy(&object);
        return nullptr;
    }
    section->Init();
    tab.Sections.emplace_back(section);
    section->SetHeader(header);

    Engine::Ref<CheatsWindow> self(this);
    Engine::Ref<CheatsSection> sectionRef(section);
    section->LayoutBecameDirty.Add([self, tabIndex] {
        // A section of an inactive tab takes no room in the stack, so its changes can wait for the
        // rebuild in SwitchToTab.
        if (auto* w = self.Get(); w && w->currentTab == tabIndex)
            w->RebuildLayout();
    });
    section->Expanded.Add([self, sectionRef] {
        if (auto* w = self.Get())
        {
            // The rebuild comes first because focusing reads the section's position and height,
            // which it brings up to date.
            w->RebuildLayout();
            if (auto* s = sectionRef.Get())
                w->FocusOnIfRequired(*s);
        }
    });
    section->CloseRequested.Add([self] {
        if (auto* w = self.Get())
            w->Hide();
    });
    section->SetIsActive(tabIndex == currentTab);
    return section;
}

CheatsWindow::Tab& CheatsWindow::EnsureTab(const std::string& name)
{
    for (auto& tab : tabs)
        if (tab.Name == name)
            return tab;
    // Adding a tab may reallocate the vector, so Tab references obtained earlier must not be used
    // after this call.
    tabs.emplace_back(name);
    CreateTabButton(tabs.back());
    RecalcTabsLayout();
    return tabs.back();
}

void CheatsWindow::CreateTabButton(Tab& tab)
{
    auto* strip = tabsScrollRect.Get();
    auto* content = strip ? strip->content() : nullptr;
    if (!content || !tabButtonPrefab)
        return;
    Engine::GameObject& object = Engine::Instantiate(tabButtonPrefab, &content->gameObject());
    object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.transform().SetLocalPosition({});
    auto* button = object.GetComponent<CheatsTabButton>();
    if (!button)
        return;
    tab.Button = button;
    if (auto* caption = button->CaptionText.Get())
        caption->SetText(tab.Name);
    const int index = static_cast<int>(&tab - tabs.data());
    Engine::Ref<CheatsWindow> self(this);
    if (auto* b = button->Button.Get())
        b->onClick.AddListener([self, index] {
            if (auto* w = self.Get())
                w->SwitchToTab(index);
        });
}

// Shares the available width out in proportion to the caption widths, but never below a caption's
// own width. With a width of 600, captions of 100 and 200 get 200 and 400; captions of 500 and 700
// would shrink to 250 and 350, so they keep 500 and 700.
void CheatsWindow::RecalcTabsLayout()
{
    float total = 0.0f;
    for (const auto& tab : tabs)
        total += Cheats::CalcTextWidth(tab.Name);
    const float width = GetContentWidth();
    for (const auto& tab : tabs)
    {
        auto* button = tab.Button.Get();
        auto* rect = button ? button->GetComponent<Engine::Ui::RectTransform>() : nullptr;
        if (!rect)
            continue;
        const float natural = Cheats::CalcTextWidth(tab.Name);
        // A strip of nothing but empty names has no width to share out: every button keeps its own.
        const float stretched = total > 0.0f ? width / total * natural : natural;
        RectTransformExtensions::SetWidth(*rect, std::max(natural, stretched));
    }
    if (auto* strip = tabsScrollRect.Get())
        if (auto* content = strip->content())
            RectTransformExtensions::SetWidth(*content, total);
}

void CheatsWindow::SwitchToTab(int idx)
{
    if (idx < 0 || idx >= static_cast<int>(tabs.size()))
        return;
    for (size_t i = 0; i < tabs.size(); ++i)
        for (const auto& s : tabs[i].Sections)
            if (auto* section = s.Get())
                section->SetIsActive(static_cast<int>(i) == idx);
    auto& tab = tabs[static_cast<size_t>(idx)];
    if (tab.Sections.size() == 1)
        if (auto* only = tab.Sections.front().Get())
            only->Expand();
    currentTab = idx;
    RebuildLayout();
}

// Stacks the active sections downward, so y grows while the anchored positions go negative. Two
// active sections of heights 100 and 50 land at 0 and -100, and the holder becomes 150 high.
// Sections of other tabs get their rows and a position too, but add no height.
void CheatsWindow::RebuildLayout()
{
    if (!_isShown)
        return;
    auto* holder = contentHolder.Get();
    if (!holder)
        return;
    const float width = RectTransformExtensions::GetPixelWidth(*holder);
    float y = 0.0f;
    for (const auto& tab : tabs)
        for (const auto& s : tab.Sections)
        {
            auto* section = s.Get();
            if (!section)
                continue;
            section->MaxRowWidth = width;
            if (auto* rect = section->RectTransform())
                rect->SetAnchoredPosition({0.0f, -y});
            // The width is set before the split into rows, and the height is read after the build
            // so that it counts the new rows.
            section->BuildRows(section->SplitElementsByRows());
            if (section->IsActive())
                y += section->Height();
        }
    RectTransformExtensions::SetHeight(*holder, y);
}

void CheatsWindow::FocusOnIfRequired(CheatsSection& section)
{
    auto* holder = contentHolder.Get();
    auto* scroll = contentScrollRect.Get();
    auto* viewport = scroll ? scroll->viewport() : nullptr;
    if (!holder || !viewport)
        return;
    const float top = section.transform().localPosition().y;
    const float h = section.Height();
    const Engine::Matrix4x4 toViewport =
        Core::Utils::TransformExtensions::TransformTo(holder->transform(), viewport->transform());
    const float c = toViewport.MultiplyPoint({0.0f, top, 0.0f}).y;
    const float d = toViewport.MultiplyPoint({0.0f, top - h, 0.0f}).y;
    const float v = RectTransformExtensions::GetPixelHeight(*viewport);
    // Both edges are now in viewport space, where the bottom edge lies at -v; a section ending
    // above it needs no scrolling.
    if (d >= -v)
        return;
    // With v = 400, a section of height 100 whose bottom is at d = -550 shifts by 150, which puts
    // its bottom at -400. One of height 500 with its top at c = -100 shifts by 100, which puts its
    // top at 0.
    const float s = v < h ? std::fabs(c) : std::fabs(d + v);
    RectTransformExtensions::Shift(*holder, {0.0f, s});
}
} // namespace Core::Cheats
