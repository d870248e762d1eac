#pragma once
// One track on the board: its upgrade views in a zig-zag column and its two-part line, solid up to the upgrade
// that can be bought next and faint beyond it. The spooky track tells the tutorial about its upgrades.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class LineRenderer;
}
namespace Dialogs
{
class PopupDialog;
}

namespace GameUpgradesMap
{
class Track;
class Upgrade;
class UpgradeView;

class TrackView : public Engine::Behaviour
{
public:
    /// Seconds from a spooky purchase to its announcement.
    static constexpr float AcquiredAnnouncementDelay = 0.15f;

    TrackView& Inflate(Track& entity, const Engine::Template& upgradeViewOriginal, bool drawAxis, bool addAttachment);
    void DrawAxis(int notAcquiredUpgradeIndex);
    void RedrawAxisIfNeed(Upgrade& changedUpgrade);
    void OnAcquired(Upgrade& changedUpgrade);
    UpgradeView* NotAcquiredUpgradeView() const;
    UpgradeView* LastUpgradeView() const;
    bool IsTutorialTrack() const;
    void BroadcastSpookyUpgradeAvailability(Engine::GameObject& target);
    void BroadcastSpookyUpgradeDialogOpened(Dialogs::PopupDialog& dialog);
    void BroadcastSpookyDialogAcquired();

    Track* Entity() const { return _entity; }
    const std::vector<Engine::Ref<UpgradeView>>& UpgradeViews() const { return _cachedUpgradeViews; }
    Engine::LineRenderer* FullAxis() const { return _fullAxis.Get(); }
    Engine::LineRenderer* EmptyAxis() const { return _emptyAxis.Get(); }

    Engine::Event<TrackView&> OnInitialized;

    // Template data.
    Engine::Ref<Engine::LineRenderer> _fullAxis;
    Engine::Ref<Engine::LineRenderer> _emptyAxis;

protected:
    void OnDestroy() override;

private:
    int IndexOf(const Upgrade& upgrade) const;

    Track* _entity = nullptr;
    int _flasher = -1;
    bool _drawAxis = true;
    std::vector<Engine::Vector3> _axisLocalPositions;
    std::vector<Engine::Ref<UpgradeView>> _cachedUpgradeViews;
};
} // namespace GameUpgradesMap
