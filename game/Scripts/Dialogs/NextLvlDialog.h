#pragma once
// The dialog that ends a won attack. It shows the destroy time, counts up to three stars for it, builds the money
// reward on screen (base reward, a bonus per newly beaten star, a speed prize), offers to double the money for a
// rewarded video and hands out a level prize or its compensation. Its single exit button pays the money, writes
// the city's record and the world-map progress, flies coins to the money counter and, 2.5 s of real time later,
// leaves for the hall or the world map (after the city's comic when the city frees a creature).
#include <cstdint>
#include <memory>
#include <string>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/PrizeType.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine
namespace GlobalMap
{
class GlobalMapCity;
}

namespace Dialogs
{
class CounterAnimator;

class NextLvlDialog : public Dialog
{
public:
    // Timed steps, by name, on game time.
    static constexpr const char* Activate1StarStep = "Activate1Star";
    static constexpr const char* Activate2StarStep = "Activate2Star";
    static constexpr const char* Activate3StarStep = "Activate3Star";
    static constexpr const char* ShowPrizeAnimationStep = "ShowPrizeAnimation";
    static constexpr const char* ShowStaffBonusStep = "ShowStaffBonus";
    static constexpr const char* ShowBtnsStep = "ShowBtns";
    static constexpr const char* ShowPrizeDialogIfNeedStep = "ShowPrizeDialogIfNeed";
    static constexpr const char* ButtonSoundStep = "LevelCompleteShowBtnOkSound";
    /// Seconds of real time between the exit press and the scene change.
    static constexpr float LeaveDelay = 2.5f;
    /// Background sizes of the layouts with and without the prize row.
    static constexpr Engine::Vector2 TwoRowsBackground{611.09f, 740.0f};
    static constexpr Engine::Vector2 OneRowBackground{611.09f, 690.0f};
    /// Where the exit button goes once the x2 button is used.
    static constexpr Engine::Vector3 ExitAfterX2Position{0.0f, -344.0f, 0.0f};
    /// Seconds the money text counts up to the doubled reward.
    static constexpr float X2CountDuration = 1.0f;

    // ---- Template references ----
    Engine::Ref<Engine::Ui::Button> _btnGoToMap;
    Engine::Ref<Engine::Ui::Button> _btnX2;
    Engine::Ref<Engine::Ui::Image> _headerImg;
    std::string spriteBoss;
    std::string spriteCity;
    std::string spriteStaff;
    std::string spriteMoney;
    Engine::Ref<Engine::Ui::Image> _star1;
    Engine::Ref<Engine::Ui::Image> _star2;
    Engine::Ref<Engine::Ui::Image> _star3;
    Engine::Ref<Engine::Ui::Image> _imgPrize;
    Engine::Ref<Engine::Ui::Text> _txtCounterMoney;
    /// Counts the money text up when the reward is doubled.
    Engine::Ref<CounterAnimator> _counterAnimator;
    Engine::Ref<Engine::GameObject> _moneyIcon;
    Engine::Ref<Engine::Ui::Text> _txtCityTypeInfo;
    Engine::Ref<Engine::Ui::Text> _txtTime;
    Engine::Ref<Engine::Ui::RectTransform> _popupBGArea;
    Engine::Ref<Engine::GameObject> _prize;
    Engine::Ref<Engine::Ui::Text> _txtPize;

    // ---- Tunables ----
    /// Seconds of a star's grow step; also drives the prize row and the button timing.
    float speedAppearingStarAnimation = 0.5f;
    /// Seconds of a star's shrink-back step.
    float speedEndAppearingStarAnimation = 0.3f;
    /// Seconds between stars in the schedule.
    float timeBetweenStarLaunchingAnimation = 0.2f;
    Engine::Vector3 maxScaleStar{1.4f, 1.4f, 1.0f};

    // ---- Runtime state ----
    /// The reward shown and finally paid (before rounding up).
    double money = 0.0;
    /// Stars of the city's best time before this attack (0 when never destroyed).
    int previousDestroyingCountStars = 0;
    int32_t currentLevelId = 0;
    std::shared_ptr<GlobalMap::GlobalMapCity> currentCityObj;

    /// "H:mm:ss" from an hour on, else "mm:ss".
    static std::string FormatDestroyTime(int64_t seconds);

    /// The exit: pays, saves the city's result, resets the attack, hides, flies coins and leaves 2.5 s later.
    /// Runs once.
    void GoToMap();
    /// Asks for a rewarded video at MONEY_X2; its reward doubles the money.
    void GetX2();
    /// The reward of the video: the money doubled, counted up on screen; the x2 button goes.
    void GetX2Money();
    /// Bonus money of one star level: ceiling(city money x 0.1 x 0.15, 0.35 or 0.5).
    double GetRewardsForStars(int destroyingStars) const;
    /// True for the necklace prize, or when the prize's item is still locked.
    static bool PrizeNotAcquired(PrizeType prizeType);
    /// Equips the catalogue item of the prize.
    static void EquipPrizeEquipment(PrizeType prizeType);
    /// On the first win of the city of kingdom 1, city 3.
    static bool IsNeedToShowStaffBonus();

    /// Stars of this attack; -1 until the star schedule ran.
    int CurrentStarsForDestroying() const { return _currentStarsForDestroying; }
    int64_t DestroyTime() const { return _destroyTime; }
    bool IsOpened() const { return _opened; }
    bool IsGoingToMap() const { return _goingToMap; }

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Opening();
    void InitialAnimation();
    void RunStarSchedule();
    void ActivateStar(int n);
    void AnimateMoneyText();
    void ShowPrizeAnimation();
    void ShowStaffBonus();
    void ShowBtns();
    void ShowPrizeDialogIfNeed();
    void PayNewStars();
    void SaveNewDataAboutThisCity(bool isPlayerFirstTime);
    void SilenceTheAttack();
    void RebuildMoneyLayout();
    void RebuildPrizeLayout();
    void ShowMoney(bool withPlus);
    double CityMoney() const { return _cityMoney; }

    int _currentStarsForDestroying = -1;
    int64_t _destroyTime = 0;
    double _cityMoney = 0.0;
    Engine::Ref<Engine::Ui::RectTransform> _rectTransformMoneyCounter;
    bool _opened = false;
    bool _goingToMap = false;
    bool _listening = false;
};
} // namespace Dialogs
