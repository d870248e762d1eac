#pragma once
// The prize of a first win or a season: a closed magic box that three taps open; the prize pops out and the claim
// button unlocks the prize's item. The steps only move forward: tap to open, the box opening, claim.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/PrizeType.h"

namespace Engine
{
class ParticleSystem;
class SkeletonView;
namespace Ui
{
class Button;
}
} // namespace Engine

namespace Dialogs
{
class Prize;

class GetPrizeDialog : public Dialog
{
public:
    enum class PrizeDialogTask
    {
        TAP_TO_OPEN_PRIZE = 0,
        PRIZE_MOVED = 1,
        CLAIM_PRIZES = 2,
    };
    static constexpr int TapsToOpenBox = 3;
    static constexpr const char* WaitAnimation = "wait";
    static constexpr const char* OpenAnimation = "open";
    static constexpr const char* ExplodeBoxStep = "ExplodeBox";
    static constexpr const char* OnPrizeBoxAnimationCompleteStep = "OnPrizeBoxAnimationComplete";
    /// Seconds the claim button takes to grow.
    static constexpr float ClaimButtonGrowDuration = 1.25f;
    /// How much larger each tap makes the box.
    static constexpr float TapGrowth = 0.05f;

    // ---- Template references ----
    Engine::Ref<Engine::SkeletonView> _boxGraphic;
    Engine::Ref<Prize> _prize;
    std::vector<std::pair<PrizeType, std::string>> _prizeIcons;
    Engine::Ref<Engine::Ui::Button> _tapToGetPrizeButton;
    Engine::Ref<Engine::Ui::Button> _claimButton;
    Engine::Ref<Engine::ParticleSystem> _openBoxExplosion;

    /// Stores the type, gives the prize picture the sprite of the first pair of that type and adds ApplyPrize to
    /// the claim button.
    GetPrizeDialog& SetPrize(PrizeType prizeType);
    /// Adds the action to the claim button after the listeners already there.
    GetPrizeDialog& SetOnClaimCallback(std::function<void()> callback);
    /// To PRIZE_MOVED (a template may bind these three).
    void Tap() { SetTask(PrizeDialogTask::PRIZE_MOVED); }
    void SetPrizeMoved() { SetTask(PrizeDialogTask::PRIZE_MOVED); }
    void SetTask(PrizeDialogTask task);
    void ExplodeBox();
    void OnPrizeBoxAnimationComplete();
    /// A tap on the closed box.
    void OnTapToPrize();
    /// The claim: a sound, then the dialog hides.
    void Claim();
    /// Opens the prize's item.
    void ApplyPrize();

    PrizeType prizeType() const { return _prizeType; }
    PrizeDialogTask CurrentTask() const { return _currentPrizeDialog; }
    int CurrentTaps() const { return _currentTaps; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnNewTask();

    PrizeDialogTask _currentPrizeDialog = PrizeDialogTask::TAP_TO_OPEN_PRIZE;
    int _currentTaps = 0;
    PrizeType _prizeType = PrizeType::NONE;
};
} // namespace Dialogs
