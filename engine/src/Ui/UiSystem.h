#pragma once
// The UI module's system: canvas updates and pointer routing, after the input system's pass.
#include <map>
#include <vector>

#include "Engine/EngineSystem.h"
#include "Engine/EventSystem.h"
#include "Engine/Input.h"

namespace Engine
{
class UiSystem final : public EngineSystem
{
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    void OnInput() override;
    void OnDraw(IRenderBackend& backend) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnShutdown() override;

    /// Canvas update, then the routing of the current touch table (what OnInput does).
    void Process();
    /// Routes these touches (and the wheel at `mousePosition`).
    void Route(const std::vector<Touch>& touches, Vector2 wheel, Vector2 mousePosition);

    /// Every target under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);
    /// Ends every press in progress (pointer up, end drag; no clicks).
    void ReleaseAll();
    bool IsPointerOverGameObject(int pointerId) const;

    bool globalEnabled() const { return _globalEnabled; }
    void SetGlobalEnabled(bool value);

private:
    PointerEventData& Data(int pointerId);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    RaycastResult Topmost(Vector2 screen);

    std::map<int, PointerEventData> _pointers;
    bool _globalEnabled = true;
    // A handler ran since the last canvas build: structures may have changed.
    bool _stale = false;
};
} // namespace Engine
