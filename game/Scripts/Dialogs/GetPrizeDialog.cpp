/*
 * Runs the magic box as a small state machine. _currentPrizeDialog holds the step and OnNewTask
 * sets up the buttons, box and sound for it; SetTask is the way from one step to the next. Taps
 * are counted until the box opens, two scheduled calls then fire the burst and reveal the prize,
 * and the claim button appears last. That button gathers separate listeners: Claim closes the
 * dialog, ApplyPrize unlocks the item, and the caller may add its own.
 */
#include "Scripts/Dialogs/GetPrizeDialog.h"

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SkeletonView.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/Prize.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"

namespace Dialogs
{
void GetPrizeDialog::OnCreate()
{
    Dialog::OnCreate();
    if (Engine::SkeletonView* box = _boxGraphic.Get())
        box->SetToSetupPose();
    // Hidden until OnPrizeBoxAnimationComplete turns it on, so the prize is not seen beside the
    // closed box.
    if (Prize* prize = _prize.Get())
        prize->gameObject().SetActive(false);
    // The field already holds the first step, so its setup is run directly, without SetTask.
    OnNewTask();
}

void GetPrizeDialog::OnEnable()
{
    if (Engine::Ui::Button* tap = _tapToGetPrizeButton.Get())
        tap->onClick.AddListener({this, &GetPrizeDialog::OnTapToPrize});
    if (Engine::Ui::Button* claim = _claimButton.Get())
        claim->onClick.AddListener({this, &GetPrizeDialog::Claim});
}

void GetPrizeDialog::OnDisable()
{
    if (Engine::Ui::Button* tap = _tapToGetPrizeButton.Get())
        tap->onClick.RemoveListener({this, &GetPrizeDialog::OnTapToPrize});
    // Clears the whole list, including what SetPrize and SetOnClaimCallback added; OnEnable puts
    // back Claim alone.
    if (Engine::Ui::Button* claim = _claimButton.Get())
        claim->onClick.RemoveAllListeners();
}

void GetPrizeDialog::OnDestroy()
{
    if (Engine::SkeletonView* box = _boxGraphic.Get())
    {
        // Tweens are killed for the skeleton and for its transform, since the shrinking in
        // PRIZE_MOVED runs on the transform and must not outlive it.
        Engine::Tweens::Kill(*box);
        Engine::Tweens::Kill(box->transform());
    }
}

// Call once per dialog: each call adds another ApplyPrize to the claim button. With no matching
// pair the picture is given an empty sprite name.
GetPrizeDialog& GetPrizeDialog::SetPrize(PrizeType prizeType)
{
    _prizeType = prizeType;
    if (Prize* prize = _prize.Get())
    {
        std::string sprite;
        for (const auto& [type, icon] : _prizeIcons)
            if (type == prizeType)
            {
                sprite = icon;
                break;
            }
        prize->SetSprite(sprite);
    }
    if (Engine::Ui::Button* claim = _claimButton.Get())
        claim->onClick.AddListener({this, &GetPrizeDialog::ApplyPrize});
    return *this;
}

GetPrizeDialog& GetPrizeDialog::SetOnClaimCallback(std::function<void()> callback)
{
    // An empty callback is dropped here, so a click never calls an empty function.
    if (Engine::Ui::Button* claim = _claimButton.Get(); claim && callback)
        claim->onClick.AddListener(std::move(callback));
    return *this;
}

// Does not compare the new step with the old one: setting PRIZE_MOVED again would replay the
// opening and schedule its two calls again.
void GetPrizeDialog::SetTask(PrizeDialogTask task)
{
    _currentPrizeDialog = task;
    OnNewTask();
}

void GetPrizeDialog::OnNewTask()
{
    Engine::Ui::Button* tap = _tapToGetPrizeButton.Get();
    Engine::Ui::Button* claim = _claimButton.Get();
    Engine::SkeletonView* box = _boxGraphic.Get();
    switch (_currentPrizeDialog)
    {
    case PrizeDialogTask::TAP_TO_OPEN_PRIZE:
        if (tap)
            tap->gameObject().SetActive(true);
        if (claim)
            claim->gameObject().SetActive(false);
        if (box)
        {
            box->SetAnimation(0, WaitAnimation, true);
            box->Advance(0.0f);
        }
        PlayUiSound(transform(), SoundType::MAGIC_BOX_APPEAR);
        break;
    case PrizeDialogTask::PRIZE_MOVED:
    {
        if (tap)
            tap->gameObject().SetActive(false);
        if (claim)
            claim->gameObject().SetActive(false);
        // Stays 0 without a box, so the burst and the reveal are then scheduled with no delay and
        // the dialog still reaches the claim step.
        float d = 0.0f;
        if (box)
        {
            box->SetAnimation(0, OpenAnimation, false);
            d = box->AnimationDuration(OpenAnimation);
            // Shrinks the box to nothing over the length of the open animation; InExpo keeps it
            // near full size for most of that time.
            Engine::Tweens::Scale(box->transform(), Engine::Vector3{0.0f, 0.0f, 0.0f}, d).SetEase(Engine::Ease::InExpo);
        }
        // For an open animation of 2 s, the burst comes at 0.5 s and the prize at 2 s, when the
        // box has shrunk away.
        Schedule(ExplodeBoxStep, d * 0.25f, [this] { ExplodeBox(); });
        Schedule(OnPrizeBoxAnimationCompleteStep, d, [this] { OnPrizeBoxAnimationComplete(); });
        PlayUiSound(transform(), SoundType::MAGIC_BOX_OPEN);
        break;
    }
    case PrizeDialogTask::CLAIM_PRIZES:
        if (tap)
            tap->gameObject().SetActive(false);
        if (claim)
        {
            Engine::Transform& button = claim->transform();
            // The template's scale is read before it is set to zero, because it is the size the
            // button grows back to; OutBack goes a little past it and then settles.
            const Engine::Vector3 own = button.localScale();
            claim->gameObject().SetActive(true);
            button.SetLocalScale({0.0f, 0.0f, 0.0f});
            Engine::Tweens::Scale(button, own, ClaimButtonGrowDuration).SetEase(Engine::Ease::OutBack);
        }
        if (box)
            box->gameObject().SetActive(false);
        break;
    }
}

void GetPrizeDialog::OnTapToPrize()
{
    if (_currentPrizeDialog != PrizeDialogTask::TAP_TO_OPEN_PRIZE)
        return;
    PlayUiSound(transform(), SoundType::MAGIC_BOX_TAP);
    if (Engine::SkeletonView* box = _boxGraphic.Get())
    {
        Engine::Vector3 scale = box->transform().localScale();
        // From a scale of 1 the three taps give 1.05, 1.10 and 1.15 in x and y; the shrinking then
        // starts from the grown size.
        scale.x += TapGrowth;
        scale.y += TapGrowth;
        box->transform().SetLocalScale(scale);
    }
    ++_currentTaps;
    // The third tap opens the box. The listener goes first, and the step test at the top also
    // turns away later taps.
    if (_currentTaps >= TapsToOpenBox)
    {
        if (Engine::Ui::Button* tap = _tapToGetPrizeButton.Get())
            tap->onClick.RemoveListener({this, &GetPrizeDialog::OnTapToPrize});
        SetTask(PrizeDialogTask::PRIZE_MOVED);
    }
}

void GetPrizeDialog::ExplodeBox()
{
    if (Engine::ParticleSystem* burst = _openBoxExplosion.Get())
        burst->Play(true);
}

void GetPrizeDialog::OnPrizeBoxAnimationComplete()
{
    if (Prize* prize = _prize.Get())
    {
        // The object was switched off in OnCreate, so it is activated before Show is called on it.
        prize->gameObject().SetActive(true);
        prize->Show();
    }
    SetTask(PrizeDialogTask::CLAIM_PRIZES);
}

void GetPrizeDialog::Claim()
{
    PlayUiSound(transform(), SoundType::MAGIC_BOX_ITEM_CLAIM);
    Hide();
}

void GetPrizeDialog::ApplyPrize()
{
    const Setups::PrizesSetup* setup = &Setups::PrizesSetup::Current();
    const EQUIPMENT item = setup ? setup->GetPrizeEntity(_prizeType).EquipmentId : EQUIPMENT::NONE;
    // A prize without an item leaves a warning and unlocks nothing; the dialog still closes, as
    // Claim is a listener of its own.
    if (item == EQUIPMENT::NONE)
    {
        Engine::Log::Warning("[GetPrizeDialog] The prize " + Engine::EnumName(_prizeType) + " grants no item");
        return;
    }
    Utils::EquipmentUtils::Open(item);
}
} // namespace Dialogs
