/*
 * Builds the views of one track and keeps its line in step with the upgrades' states. Inflate
 * walks the upgrades in list order, places and fills a view for each and records the points of the
 * line; after that, state changes redraw the line at the upgrade that changed. For the spooky
 * track it also broadcasts an affordable upgrade, an opened dialog and a purchase. The view holds
 * a plain pointer to the track and listeners on its upgrades, so the track must outlive it.
 */
#include "Scripts/GameUpgradesMap/TrackView.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/LineRenderer.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/PopupDialog.h"
#include "Scripts/GameUpgradesMap/Track.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace GameUpgradesMap
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

TrackView& TrackView::Inflate(Track& entity, const Engine::Template& upgradeViewOriginal, bool drawAxis, bool)
{
    _entity = &entity;
    _drawAxis = drawAxis;
    const Engine::Vector2 source = entity.SourcePosition();
    transform().SetLocalPosition({source.x, source.y, 0.0f});
    auto& upgrades = entity.Upgrades();
    _cachedUpgradeViews.clear();
    _axisLocalPositions.clear();
    // One point for each upgrade, so an upgrade's index is also the index of its point and
    // DrawAxis can split the line there.
    if (_drawAxis)
        _axisLocalPositions.resize(upgrades.size());
    Engine::Vector2 p = source;
    // Sorting orders count down along the track: the dialogs of three upgrades get 3, 2 and 1.
    int order = static_cast<int>(upgrades.size());
    // Stays -1 when no upgrade is on sale, which makes DrawAxis treat the line as one piece.
    int lastOpen = -1;
    const bool spooky = entity.Type() == TrackType::SKILL_SPOOKY;
    for (size_t i = 0; i < upgrades.size(); ++i)
    {
        Upgrade& upgrade = upgrades[i];
        upgrade.OnStateChanged.Add(Engine::Delegate<void(Upgrade&)>(this, &TrackView::RedrawAxisIfNeed));
        upgrade.OnStateChanged.Add(Engine::Delegate<void(Upgrade&)>(this, &TrackView::OnAcquired));
        Engine::GameObject& object = Engine::Instantiate(upgradeViewOriginal, &gameObject());
        // p runs in the same space as the source, where this view already stands, so the source is
        // taken off to get the child's offset.
        const Engine::Vector3 local{p.x - source.x, p.y - source.y, 0.0f};
        object.transform().SetLocalPosition(local);
        auto* view = object.GetComponent<UpgradeView>();
        if (!view)
            continue;
        view->Inflate(upgrade, entity.PopupDialogPivot())
            .Scaling(entity.UpgradesScaling())
            .SetDialogSortingOrder(order);
        _cachedUpgradeViews.emplace_back(view);
        if (spooky)
            view->OnInfoDialogOpened.Add(
                Engine::Delegate<void(Dialogs::PopupDialog&)>(this, &TrackView::BroadcastSpookyUpgradeDialogOpened));
        if (i == 0)
            view->AddAttachment();
        if (upgrade.State() == UpgradeState::NOT_ACQUIRED)
        {
            // Announced only if the player can pay while the view is being built; a balance equal
            // to the price is enough, as in Upgrade::TryAcquire.
            if (spooky && upgrade.Price() <= Utils::ResourcesUtils::GetResourceCount(upgrade.Currency()))
                BroadcastSpookyUpgradeAvailability(object);
            // With several upgrades on sale, the last of them in the list sets the split.
            lastOpen = static_cast<int>(i);
        }
        if (_drawAxis)
            _axisLocalPositions[i] = local;
        // _flasher starts at -1 and changes sign after each placed view, so with a step of 2 the
        // offsets in x run 0, -2, 0, -2, while y grows by a full step each time.
        p.x += entity.BetweenUpgradesStep().x * static_cast<float>(_flasher);
        _flasher = -_flasher;
        p.y += entity.BetweenUpgradesStep().y;
        --order;
    }
    if (_drawAxis)
        DrawAxis(lastOpen);
    OnInitialized.Invoke(*this);
    return *this;
}

void TrackView::DrawAxis(int notAcquiredUpgradeIndex)
{
    const int n = static_cast<int>(_axisLocalPositions.size());
    if (n == 0)
        return;
    auto* full = _fullAxis.Get();
    auto* empty = _emptyAxis.Get();
    if (notAcquiredUpgradeIndex < 0 || notAcquiredUpgradeIndex >= n)
    {
        // Without a split point one renderer takes the whole line: the full one for an unlocked
        // track, the empty one otherwise. The other renderer is not touched.
        auto* target = _entity && _entity->IsUnlocked() ? full : empty;
        if (target)
            target->SetPositions(_axisLocalPositions);
        return;
    }
    const auto k = static_cast<size_t>(notAcquiredUpgradeIndex);
    // Both parts include point k, so the line has no gap: with five points and k = 2, the full
    // part takes points 0 to 2 and the empty part 2 to 4.
    if (full)
        full->SetPositions({_axisLocalPositions.begin(), _axisLocalPositions.begin() + static_cast<long>(k) + 1});
    if (empty)
        empty->SetPositions({_axisLocalPositions.begin() + static_cast<long>(k), _axisLocalPositions.end()});
}

// Compares addresses, so only an element of the entity's own list is found; a copy of an upgrade
// gives -1.
int TrackView::IndexOf(const Upgrade& upgrade) const
{
    if (!_entity)
        return -1;
    const auto& upgrades = _entity->Upgrades();
    for (size_t i = 0; i < upgrades.size(); ++i)
        if (&upgrades[i] == &upgrade)
            return static_cast<int>(i);
    return -1;
}

void TrackView::RedrawAxisIfNeed(Upgrade& changedUpgrade)
{
    // Buying index 1 redraws the split at 1, and the unlock of index 2 that follows moves it to 2.
    // After the last upgrade is bought the split stays on the last point, so the full part covers
    // the whole track.
    if (_drawAxis)
        DrawAxis(IndexOf(changedUpgrade));
}

void TrackView::OnAcquired(Upgrade& changedUpgrade)
{
    // Unlocking raises the same event, hence the test for ACQUIRED.
    if (_entity && _entity->Type() == TrackType::SKILL_SPOOKY && changedUpgrade.State() == UpgradeState::ACQUIRED)
        Schedule("BroadcastSpookyDialogAcquired", AcquiredAnnouncementDelay,
                 [this] { BroadcastSpookyDialogAcquired(); });
}

UpgradeView* TrackView::NotAcquiredUpgradeView() const
{
    // References whose view is gone are passed over; the first remaining view on sale in track
    // order is returned.
    for (const auto& ref : _cachedUpgradeViews)
        if (UpgradeView* view = ref.Get();
            view && view->Entity() && view->Entity()->State() == UpgradeState::NOT_ACQUIRED)
            return view;
    return nullptr;
}

UpgradeView* TrackView::LastUpgradeView() const
{
    return _cachedUpgradeViews.empty() ? nullptr : _cachedUpgradeViews.back().Get();
}

bool TrackView::IsTutorialTrack() const { return _entity && _entity->Type() == TrackType::SKILL_SPOOKY; }

void TrackView::BroadcastSpookyUpgradeAvailability(Engine::GameObject& target)
{
    Bundle bundle;
    bundle.Set(BundleKeys::UPGRADE_VIEW_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&target));
    Messenger::Broadcast(MessengerKeys::ON_SPOOKY_UPGRADE_AVAILABLE, bundle);
}

void TrackView::BroadcastSpookyUpgradeDialogOpened(Dialogs::PopupDialog& dialog)
{
    Bundle bundle;
    // A dialog without a confirm button is still announced, with an empty reference, so receivers
    // must check it.
    Engine::Ui::Button* confirm = dialog.ConfirmButton();
    bundle.Set(BundleKeys::UPGRADE_BUTTON_GAMEOBJECT,
               Engine::Ref<Engine::GameObject>(confirm ? &confirm->gameObject() : nullptr));
    Messenger::Broadcast(MessengerKeys::ON_SPOOKY_UPGRADE_DIALOG_OPENED, bundle);
}

void TrackView::BroadcastSpookyDialogAcquired() { Messenger::Broadcast(MessengerKeys::ON_SPOOKY_UPGRADE_ACQUIRED); }

void TrackView::OnDestroy()
{
    // Mirrors the additions in Inflate: the upgrades live on after this view, and a listener left
    // on them would call into a destroyed object.
    if (_entity)
        for (Upgrade& upgrade : _entity->Upgrades())
        {
            upgrade.OnStateChanged.Remove(Engine::Delegate<void(Upgrade&)>(this, &TrackView::RedrawAxisIfNeed));
            upgrade.OnStateChanged.Remove(Engine::Delegate<void(Upgrade&)>(this, &TrackView::OnAcquired));
        }
    if (IsTutorialTrack())
        for (const auto& ref : _cachedUpgradeViews)
            if (UpgradeView* view = ref.Get())
                view->OnInfoDialogOpened.Remove(Engine::Delegate<void(Dialogs::PopupDialog&)>(
                    this, &TrackView::BroadcastSpookyUpgradeDialogOpened));
    _cachedUpgradeViews.clear();
}
} // namespace GameUpgradesMap
