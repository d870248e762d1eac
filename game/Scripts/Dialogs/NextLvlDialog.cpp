/*
 * Runs the win screen of a destroyed city, from its first sound to the loading of the next scene.
 * Opening takes the destroy time, the base money and the earlier stars; InitialAnimation then
 * resets the scales and RunStarSchedule queues timed steps for the stars, the bonus row and the
 * exit. Star and prize sums join money as their growth tweens complete, so the total lives in this
 * dialog until GoToMap pays it, saves the city's record and leaves. Tween and video callbacks can
 * outlast the dialog, so they hold Refs and test them.
 */
#include "Scripts/Dialogs/NextLvlDialog.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutRebuilder.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameInputController.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Dialogs/CounterAnimator.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Entities/CITIES.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/PooledObjects/PooledAudioSource.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GeneralText = CodeBase::ApplicationLibrary::Utils::TextUtils;

namespace
{
constexpr Engine::Vector3 Zero{0.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 One{1.0f, 1.0f, 1.0f};
constexpr Engine::Vector3 PrizeRowGrown{1.1f, 1.1f, 1.0f};
constexpr Engine::Vector3 ButtonGrown{1.07f, 1.07f, 1.0f};

/// The general number text of a sum rounded up.
std::string MoneyText(double value) { return GeneralText::FormatDouble(std::ceil(value)); }

// Running tweens are killed first, since one left alive would write its own scale over the zero on
// its next update.
void ResetScale(Engine::Transform& target)
{
    Engine::Tweens::Kill(target);
    target.SetLocalScale(Zero);
}
} // namespace

std::string NextLvlDialog::FormatDestroyTime(int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    // 3725 seconds give "1:02:05" and 754 give "12:34"; the hour part appears only from 3600 on.
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

void NextLvlDialog::OnEnable()
{
    // With _listening already set nothing is reset, so the exit's scale survives a repeated call.
    // The button listeners themselves are added in Opening.
    if (_listening)
        return;
    // The exit stays unseen and out of reach until "ShowBtns" grows it.
    if (Engine::Ui::Button* exit = _btnGoToMap.Get())
        exit->transform().SetLocalScale(Zero);
    _listening = true;
}

void NextLvlDialog::OnDisable()
{
    if (!_listening)
        return;
    if (Engine::Ui::Button* exit = _btnGoToMap.Get())
        exit->onClick.RemoveListener({this, &NextLvlDialog::GoToMap});
    if (Engine::Ui::Button* x2 = _btnX2.Get())
        x2->onClick.RemoveListener({this, &NextLvlDialog::GetX2});
    _listening = false;
}

void NextLvlDialog::OnBegin() { Opening(); }

void NextLvlDialog::Opening()
{
    // Runs once per dialog: a second run would hook the buttons twice, count the boss again and
    // restart the schedule.
    if (_opened)
        return;
    _opened = true;
    // What plays in the attack now is silenced once the dialog has its own sounds going (step 11).
    std::vector<Engine::Ref<PooledAudioSource>> playing;
    // The list is taken before the first PlayUiSound so that the dialog's own sounds are not in
    // it. Refs are kept because a source may be gone by the time step 11 returns it to the pool.
    if (Engine::Scene* scene = gameObject().scene())
        for (PooledAudioSource* source : scene->FindComponents<PooledAudioSource>())
            if (Engine::AudioSource* audio = source->AudioSource(); audio && audio->isPlaying())
                playing.emplace_back(source);

    // 1
    PlayUiSound(transform(), SoundType::LEVEL_COMPLETE_SHOW_POPUP);

    // One copy of the time serves the stars, the prize test, the analytics and the record, so that
    // they agree with the time shown.
    _destroyTime = Utils::CitiesUtils::GetTimeDestroyCurrentCity();
    _cityMoney = GameBalance::GetMoneyForDestroyingCity();
    const int64_t secondsForPrize = Setups::GlobalConfig::Current().secondsForPrize;
    // The second row is shared by the prize and the staff bonus, so either one asks for the
    // two-row background. The prize needs a time strictly below the limit: with secondsForPrize at
    // 120, 119 earns it and 120 does not.
    const bool twoRows = _destroyTime < secondsForPrize || IsNeedToShowStaffBonus();

    // 2
    if (Engine::Ui::RectTransform* background = _popupBGArea.Get())
        background->SetSizeDelta(twoRows ? TwoRowsBackground : OneRowBackground);
    if (Engine::GameObject* prize = _prize.Get())
    {
        prize->transform().SetLocalScale(Zero);
        prize->SetActive(twoRows);
    }

    // 3
    if (Engine::Ui::Text* counter = _txtCounterMoney.Get())
        _rectTransformMoneyCounter = counter->gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (Engine::Ui::Button* exit = _btnGoToMap.Get())
        exit->onClick.AddListener({this, &NextLvlDialog::GoToMap});
    if (Engine::Ui::Button* x2 = _btnX2.Get())
        x2->onClick.AddListener({this, &NextLvlDialog::GetX2});

    // 4
    currentLevelId = Utils::GlobalMapUtils::CurrentLevelGlobalId();
    currentCityObj = Utils::CitiesUtils::CurrentCity();
    // These stars come from the record saved before this win. They are read now, since
    // SaveNewDataAboutThisCity may replace that record, and both the star money and PayNewStars
    // count only the stars beyond them.
    previousDestroyingCountStars =
        currentCityObj ? GameBalance::GetCountStarsForDestroyingCity(Utils::CitiesUtils::GetTimeDestroyingCity(
                             currentCityObj->ParentKingdomId(), currentCityObj->Id()))
                       : 0;

    // 5
    if (Engine::Ui::Text* time = _txtTime.Get())
        time->SetText(FormatDestroyTime(_destroyTime));

    // 6
    const bool boss = Utils::CitiesUtils::IsMainHouseOnCity();
    if (Engine::Ui::Image* header = _headerImg.Get())
        header->SetSprite(boss ? spriteBoss : spriteCity);
    if (Engine::Ui::Text* caption = _txtCityTypeInfo.Get())
        caption->SetText(boss ? Engine::Localization::Translate("BOSS")
                              : Engine::Localization::Translate("UI_LEVEL") + " " + std::to_string(currentLevelId + 1));
    if (boss)
        Utils::StatsUtils::AppendDestroyedBosses(1);

    // 7
    InitialAnimation();

    // 8: the new stars are paid by the exit, just before the city's record that stops a second payment is
    // written; paid here, a quit after the stars show and a replay would pay them again.

    // 9
    if (Engine::Scene* scene = gameObject().scene())
        if (Engine::GameObject* game = scene->FindWithTag("GameController"))
            if (auto* clock = game->GetComponent<TimesOfDayController>())
                clock->KillTweens();

    // 10
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);

    // 11
    for (const auto& source : playing)
        if (PooledAudioSource* pooled = source.Get(); pooled && pooled->gameObject().activeInHierarchy())
            pooled->ReturnToPool();
}

void NextLvlDialog::InitialAnimation()
{
    for (const auto* star : {&_star1, &_star2, &_star3})
        if (Engine::Ui::Image* image = star->Get())
            ResetScale(image->transform());
    if (Engine::Ui::Button* exit = _btnGoToMap.Get())
        ResetScale(exit->transform());
    if (Engine::GameObject* prize = _prize.Get())
        ResetScale(prize->transform());
    // The sum starts as the city's own money, rounded up; star and prize amounts are added on top
    // as their tweens complete.
    money = std::ceil(_cityMoney);
    ShowMoney(true);
    RunStarSchedule();
}

// Lays out the steps on one running time t, in which a step that does not apply takes no time.
// With b at 0.4, three stars, a prize and no staff bonus, the stars come at 0.9, 1.3 and 1.7, the
// prize at 1.9, the button sound and prize dialog at 2.1 and the exit at 2.5. With no star at all,
// the later steps start at 0.9.
void NextLvlDialog::RunStarSchedule()
{
    const float b = timeBetweenStarLaunchingAnimation;
    const int s = GameBalance::GetCountStarsForDestroyingCity(_destroyTime);
    _currentStarsForDestroying = s;
    float t = b + 0.5f;
    if (s >= 1)
    {
        Schedule(Activate1StarStep, t, [this] { ActivateStar(1); });
        t += b;
    }
    if (s >= 2)
    {
        Schedule(Activate2StarStep, t, [this] { ActivateStar(2); });
        t += b;
    }
    if (s >= 3)
    {
        Schedule(Activate3StarStep, t, [this] { ActivateStar(3); });
        t += 0.2f;
    }
    Utils::StatsUtils::AppendMaxStars(static_cast<double>(s));
    if (_destroyTime < Setups::GlobalConfig::Current().secondsForPrize)
    {
        Schedule(ShowPrizeAnimationStep, t, [this] { ShowPrizeAnimation(); });
        t += 0.2f;
    }
    if (IsNeedToShowStaffBonus())
    {
        Schedule(ShowStaffBonusStep, t, [this] { ShowStaffBonus(); });
        t += 0.5f;
    }
    Schedule(ButtonSoundStep, t, [this] { PlayUiSound(transform(), SoundType::LEVEL_COMPLETE_SHOW_BTN_OK); });
    Schedule(ShowBtnsStep, t + 0.4f, [this] { ShowBtns(); });
    Schedule(ShowPrizeDialogIfNeedStep, t, [this] { ShowPrizeDialogIfNeed(); });
}

void NextLvlDialog::ActivateStar(int n)
{
    static constexpr SoundType Sounds[] = {SoundType::STAR_1, SoundType::STAR_2, SoundType::STAR_3};
    const Engine::Ref<Engine::Ui::Image>* stars[] = {&_star1, &_star2, &_star3};
    if (n < 1 || n > 3)
        return;
    PlayUiSound(transform(), Sounds[n - 1]);
    // The second and third star pulse the counter as they start to grow, the first only when its
    // money lands, and so not at all if it was already earned.
    if (n >= 2)
        AnimateMoneyText();
    Engine::Ui::Image* star = stars[n - 1]->Get();
    if (!star)
        return;
    Engine::Ref<NextLvlDialog> self(this);
    Engine::Ref<Engine::Ui::Image> starRef(star);
    Engine::Tweens::Scale(star->transform(), maxScaleStar, speedAppearingStarAnimation).OnComplete([self, starRef, n] {
        NextLvlDialog* dialog = self.Get();
        if (!dialog)
            return;
        // Only stars beyond the earlier result add money: with 1 star before and 3 now, stars 2
        // and 3 pay and star 1 merely grows. This waits for the growth tween, by which time the
        // dialog may be gone, hence the check above.
        if (dialog->previousDestroyingCountStars < n)
        {
            dialog->money += dialog->GetRewardsForStars(n);
            dialog->ShowMoney(false);
            if (n == 1)
                dialog->AnimateMoneyText();
        }
        if (Engine::Ui::Image* image = starRef.Get())
            Engine::Tweens::Scale(image->transform(), One, dialog->speedEndAppearingStarAnimation);
    });
}

double NextLvlDialog::GetRewardsForStars(int destroyingStars) const
{
    // The three stars share a tenth of the city money as 15, 35 and 50 percent, each part rounded
    // up. For a city money of 1234 the tenth is 123.4, and the stars give 19, 44 and 62.
    double x = CityMoney() * 0.1;
    switch (destroyingStars)
    {
    case 1:
        x *= 0.15;
        break;
    case 2:
        x *= 0.35;
        break;
    case 3:
        x *= 0.5;
        break;
    default:
        break;
    }
    return std::ceil(x);
}

void NextLvlDialog::AnimateMoneyText()
{
    Engine::Ui::Text* text = _txtCounterMoney.Get();
    if (!text)
        return;
    RebuildMoneyLayout();
    Engine::Transform& target = text->transform();
    // An earlier pulse is stopped and its scale undone, so overlapping calls do not start from a
    // half-grown counter.
    Engine::Tweens::Kill(target);
    target.SetLocalScale(One);
    Engine::Ref<Engine::Ui::Text> ref(text);
    // Growing takes two thirds of speedAppearingStarAnimation and shrinking half of it: 0.3 gives
    // 0.2 and 0.15 seconds.
    const float back = speedAppearingStarAnimation * 0.5f;
    Engine::Tweens::Scale(target, maxScaleStar, speedAppearingStarAnimation / 1.5f).OnComplete([ref, back] {
        if (Engine::Ui::Text* t = ref.Get())
            Engine::Tweens::Scale(t->transform(), One, back);
    });
}

void NextLvlDialog::ShowPrizeAnimation()
{
    PlayUiSound(transform(), SoundType::STAR_1);
    // The prize is a quarter of the city money, rounded up, so 1234 gives 309. The callback
    // captures it by value, so the amount added on completion is the one shown in the row.
    const double prize = std::ceil(CityMoney() * 0.25);
    if (Engine::Ui::Image* picture = _imgPrize.Get())
        picture->SetSprite(spriteMoney);
    if (Engine::Ui::Text* text = _txtPize.Get())
        text->SetText(MoneyText(prize));
    RebuildPrizeLayout();
    Engine::GameObject* row = _prize.Get();
    if (!row)
        return;
    Engine::Ref<NextLvlDialog> self(this);
    Engine::Ref<Engine::GameObject> rowRef(row);
    Engine::Tweens::Scale(row->transform(), PrizeRowGrown, speedAppearingStarAnimation)
        .OnComplete([self, rowRef, prize] {
            NextLvlDialog* dialog = self.Get();
            if (!dialog)
                return;
            dialog->RebuildPrizeLayout();
            dialog->money += prize;
            dialog->ShowMoney(false);
            dialog->AnimateMoneyText();
            if (Engine::GameObject* grown = rowRef.Get())
                Engine::Tweens::Scale(grown->transform(), One, dialog->speedEndAppearingStarAnimation);
        });
}

// Reuses the prize row for a bonus that adds nothing to money. When both steps are scheduled this
// one comes 0.2 seconds later and replaces the money picture and sum with the staff picture and a
// plus.
void NextLvlDialog::ShowStaffBonus()
{
    if (Engine::Ui::Image* picture = _imgPrize.Get())
        picture->SetSprite(spriteStaff);
    if (Engine::Ui::Text* text = _txtPize.Get())
        text->SetText("+");
    Engine::GameObject* row = _prize.Get();
    if (!row)
        return;
    Engine::Ref<NextLvlDialog> self(this);
    Engine::Ref<Engine::GameObject> rowRef(row);
    Engine::Tweens::Scale(row->transform(), PrizeRowGrown, speedAppearingStarAnimation).OnComplete([self, rowRef] {
        NextLvlDialog* dialog = self.Get();
        if (!dialog)
            return;
        dialog->RebuildPrizeLayout();
        dialog->AnimateMoneyText();
        if (Engine::GameObject* grown = rowRef.Get())
            Engine::Tweens::Scale(grown->transform(), One, dialog->speedEndAppearingStarAnimation);
    });
}

bool NextLvlDialog::IsNeedToShowStaffBonus()
{
    const auto& city = Utils::CitiesUtils::CurrentCity();
    // True only while the record of city 1, 3 is still 0 and that city is the current one. This
    // dialog writes the record in SaveNewDataAboutThisCity, after the exit is pressed, so Opening
    // and RunStarSchedule get the same answer.
    return Utils::CitiesUtils::GetTimeDestroyingCity(1, 3) == 0 && city && city->RelatedCity() == CITIES::CITY_1_3;
}

void NextLvlDialog::ShowBtns()
{
    PlayUiSound(transform(), SoundType::STAR_1);
    Engine::Ui::Button* exit = _btnGoToMap.Get();
    if (!exit)
        return;
    Engine::Ref<Engine::Ui::Button> ref(exit);
    const float settle = speedEndAppearingStarAnimation / 1.5f;
    exit->transform().SetLocalScale(Zero);
    // Overshoots to 1.07 and then settles at full size. Both callbacks hold a Ref to the button
    // alone, since they need nothing from the dialog.
    Engine::Tweens::Scale(exit->transform(), ButtonGrown, speedAppearingStarAnimation / 2.5f).OnComplete([ref, settle] {
        if (Engine::Ui::Button* button = ref.Get())
            Engine::Tweens::Scale(button->transform(), One, settle).OnComplete([ref] {
                if (Engine::Ui::Button* settled = ref.Get())
                    Engine::Tweens::Kill(settled->transform());
            });
    });
}

bool NextLvlDialog::PrizeNotAcquired(PrizeType prizeType)
{
    const Setups::PrizesSetup* setup = &Setups::PrizesSetup::Current();
    const EQUIPMENT id = setup ? setup->GetPrizeEntity(prizeType).EquipmentId : EQUIPMENT::NONE;
    // This item counts as not acquired whatever its state, so it leads to the prize dialog each
    // time. Other equipment has to exist and be locked; an id without an item gives false, which
    // leads to the compensation dialog.
    if (id == EQUIPMENT::NECKLACE_1)
        return true;
    const EquipmentItem* item = Utils::EquipmentUtils::GetEquipmentItem(id);
    return item && item->State() == EquipmentItemState::LOCKED;
}

void NextLvlDialog::EquipPrizeEquipment(PrizeType prizeType)
{
    const Setups::PrizesSetup* setup = &Setups::PrizesSetup::Current();
    const EQUIPMENT id = setup ? setup->GetPrizeEntity(prizeType).EquipmentId : EQUIPMENT::NONE;
    if (EquipmentItem* item = Utils::EquipmentUtils::GetEquipmentItem(id))
        item->Equip();
}

void NextLvlDialog::ShowPrizeDialogIfNeed()
{
    const PrizeType prize = Utils::CitiesUtils::GetPrizeIfHas();
    if (prize == PrizeType::NONE)
        return;
    const Setups::PrizesSetup* setup = &Setups::PrizesSetup::Current();
    // A missing row is logged and ends the step here, because the equipment id chooses between the
    // two dialogs below.
    if (!setup || setup->GetPrizeEntity(prize).EquipmentId == EQUIPMENT::NONE)
    {
        Engine::Log::Error("[NextLvlDialog] " + std::string(Setups::PrizesSetup::AssetPath) +
                           " has no row for the prize " + Engine::EnumName(prize) + ": no prize dialog");
        return;
    }
    DialogsContainer* dialogs = nullptr;
    if (Engine::Scene* scene = gameObject().scene())
        if (Engine::GameObject* root = scene->FindWithTag("DialogsContainer"))
            dialogs = root->GetComponent<DialogsContainer>();
    if (!dialogs)
        return;
    if (PrizeNotAcquired(prize))
    {
        std::function<void()> onClaim;
        // Only the basic catcher is put on when claimed; for other prizes onClaim stays empty.
        if (prize == PrizeType::BASIC_CATCHER)
            onClaim = [prize] { EquipPrizeEquipment(prize); };
        dialogs->ShowGetPrizeDialog(prize, std::move(onClaim));
    }
    else
    {
        dialogs->ShowGetCompensationDialog(prize, nullptr);
    }
}

void NextLvlDialog::GetX2()
{
    AdsHelper* ads = Core::Context::AdsHelper();
    if (!ads)
        return;
    // The video can outlive the dialog; then the reward callback finds the Ref empty and doubles
    // nothing.
    Engine::Ref<NextLvlDialog> self(this);
    ads->PlayVideo(
        [self] {
            if (NextLvlDialog* dialog = self.Get())
                dialog->GetX2Money();
        },
        VideoPlace::MONEY_X2);
}

void NextLvlDialog::GetX2Money()
{
    // Doubles what has been gathered so far: 500 becomes 1000, and a star or prize that lands
    // later is added undoubled. Hiding the x2 button below keeps the doubling from being asked for
    // again.
    const double before = money;
    money = 2.0 * money;
    if (CounterAnimator* counter = _counterAnimator.Get())
        counter->SetValue(before, money, X2CountDuration, "+");
    else
        ShowMoney(true);
    RebuildMoneyLayout();
    AnimateMoneyText();
    if (Engine::Ui::Button* x2 = _btnX2.Get())
        x2->gameObject().SetActive(false);
    if (Engine::Ui::Button* exit = _btnGoToMap.Get())
        exit->transform().SetLocalPosition(ExitAfterX2Position);
}

void NextLvlDialog::PayNewStars()
{
    // A negative count marks a schedule that has not run; it is logged and no stars are added.
    if (_currentStarsForDestroying < 0)
    {
        Engine::Log::Exception(std::logic_error("stars count is not initialized"), "[NextLvlDialog]");
        return;
    }
    // Pays the improvement alone: 1 star before and 3 now add 2, and a worse result adds 0, not a
    // negative number.
    const int added = std::max(0, _currentStarsForDestroying - previousDestroyingCountStars);
    Utils::ResourcesUtils::AddStars(static_cast<double>(added));
}

void NextLvlDialog::GoToMap()
{
    // The press pays money and stars, so a repeated one must not get past this flag.
    if (_goingToMap)
        return;
    _goingToMap = true;

    // 1: in the attack the money is only cached; it is saved at once so that a game killed on the way keeps it.
    Utils::ResourcesUtils::AddMoney(std::ceil(money), AnalyticParams::claim, "city_" + std::to_string(currentLevelId),
                                    false, false, false);
    Utils::ResourcesUtils::SaveMoneyData();
    // 2
    PlayUiSound(transform(), SoundType::MONEY_WHOOSH);
    // 3
    const bool firstTime = Utils::CitiesUtils::IsCurrentLevelPlayedFirstTime();
    // 4
    PayNewStars();
    // firstTime is read above, before OnCurrentLevelComplete runs in this call, so it describes
    // the state before this win. The same value decides the city count here and goes to the comics
    // later.
    SaveNewDataAboutThisCity(firstTime);
    if (firstTime)
        Utils::CitiesUtils::IncreaseCountDestroyedCity();
    // 5
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(0);
    Utils::CitiesUtils::ClearBuildingsStates();
    if (TimesOfDayController* clock = TimesOfDayController::Instance())
        clock->Clear();
    // 6
    const Engine::GameObject* icon = _moneyIcon.Get();
    // The start point is taken before Hide, while the icon is still in place; without an icon the
    // coins start from the dialog.
    const Engine::Vector3 coinsStart = icon ? icon->transform().position() : transform().position();
    Hide();
    // 7
    if (ResourceCounter* counter = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY))
        if (Engine::Transform* target = counter->FlyingResourcesTarget())
            if (AnimationSource* flight = Core::Context::AnimationSource())
                flight->AnimateObject(AnimationType::Circle, AnimateObjectType::MONEY, coinsStart, *target, 1.1f, 10,
                                      1.2f, 0.0f, 1.0f, 0.75f, 1.5f, 0.8f, {0.0f, 0.0f});
    // 8
    if (AudioController* audio = AudioController::instance())
        if (MasterSoundsManager* sounds = audio->MasterSoundsManager())
            if (SceneController* scene = SceneController::instance.Get())
                sounds->SetupAudioSource(scene->transform(), SoundType::COINS_LOOP_3, 1.0f, 1.0f, 1.2f, 1.0f);
    ResourceCounter::RefreshAnimated(Utils::ResourceType::MONEY, 1.2f);
    // 9
    Utils::GlobalMapUtils::SetNeedShowBlackCrowd(true);
    // 10
    if (auto* input = Core::Context::GameInputController())
        input->SetInputEnabled(false);
    // 11: real time; nothing of the destroyed dialog is held.
    auto leave = [left = std::make_shared<bool>(false)] {
        // A comic that does not close itself repeats its hide action on every tap: leave once.
        if (*left)
            return;
        *left = true;
        if (SceneController* scene = SceneController::instance.Get())
            scene->ShowLoading();
        ExtensionUtils::SetIsNeedToShowInterstitial(true);
        // The money is saved and its maximum recorded while the cached sum still exists; clearing
        // it comes after both, and the scene load last.
        Utils::ResourcesUtils::SaveMoneyData();
        Utils::StatsUtils::AppendMaxMoney(Utils::ResourcesUtils::GetCashedMoney());
        Utils::ResourcesUtils::ClearCashedMoney();
        Core::Context::SceneManager::LoadScene(
            Utils::CreaturesUtils::Own().NeedToOpenHallAfterLoading ? SCENES_TYPE::HALL : SCENES_TYPE::GLOBAL_MAP);
    };
    // Input, turned off above, comes back on before the comics are shown, because they respond to
    // taps. With no scene controller there is nothing to show them, and the game leaves at once.
    auto afterDelay = [leave, firstTime] {
        if (auto* input = Core::Context::GameInputController())
            input->SetInputEnabled(true);
        if (SceneController* scene = SceneController::instance.Get())
            scene->ShowComicsAndGetCreatureIfNeed(leave, firstTime);
        else
            leave();
    };
    // Three ways lead to afterDelay: the context's delayed callback, a routine on the scene, or a
    // direct call with no wait when neither exists.
    if (auto* delayed = Core::Context::DelayedCallback())
        delayed->Invoke(LeaveDelay, afterDelay);
    else if (SceneController* scene = SceneController::instance.Get())
        // Without the game context's delayed callbacks (a scene on its own), the scene waits the real time.
        scene->StartRoutine([](std::function<void()> then) -> Engine::Routine {
            // The lambda captures nothing and takes the function as a parameter, because a
            // coroutine keeps its by-value parameters alive across the wait but not the captures
            // of a temporary lambda.
            co_await Engine::WaitRealSeconds{LeaveDelay};
            then();
        }(afterDelay));
    else
        afterDelay();
}

void NextLvlDialog::SaveNewDataAboutThisCity(bool isPlayerFirstTime)
{
    currentLevelId = Utils::GlobalMapUtils::CurrentLevelGlobalId();
    currentCityObj = Utils::CitiesUtils::CurrentCity();
    AnalyticsHelper::ObjectProperties properties;
    properties["level_number"] = static_cast<int64_t>(currentLevelId + 1);
    properties["level_name"] = std::to_string(currentLevelId + 1) + "_city";
    properties["level_count"] = static_cast<int64_t>(AnalyticsHelper::GetLVLCount());
    properties["time"] = static_cast<double>(_destroyTime);
    AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents::level_finish, properties, false);

    if (currentCityObj)
    {
        const int64_t saved =
            Utils::CitiesUtils::GetTimeDestroyingCity(currentCityObj->ParentKingdomId(), currentCityObj->Id());
        // A shorter time is the better record, and 0 counts as none saved: with 300 saved, 250
        // replaces it and 320 does not.
        if (saved == 0 || _destroyTime < saved)
        {
            currentCityObj->DestroyByPlayerTime = _destroyTime;
            Utils::CitiesUtils::SaveCityTimer(currentCityObj->ParentKingdomId(), currentCityObj->Id(), _destroyTime);
        }
    }
    Utils::GlobalMapUtils::OnCurrentLevelComplete(isPlayerFirstTime);
}

void NextLvlDialog::RebuildMoneyLayout()
{
    if (Engine::Ui::RectTransform* rect = _rectTransformMoneyCounter.Get())
        Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void NextLvlDialog::RebuildPrizeLayout()
{
    if (Engine::GameObject* row = _prize.Get())
        if (auto* rect = row->GetComponent<Engine::Ui::RectTransform>())
            Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void NextLvlDialog::ShowMoney(bool withPlus)
{
    // A bonus landing during the x2 count shows the new sum at once.
    if (CounterAnimator* counter = _counterAnimator.Get())
        Engine::Tweens::Kill(*counter);
    if (Engine::Ui::Text* text = _txtCounterMoney.Get())
        text->SetText((withPlus ? "+" : "") + MoneyText(money));
    // Rebuilt after the text is set, since a longer sum needs more room.
    RebuildMoneyLayout();
}
} // namespace Dialogs
