/*
 * Earns, shows and pays out a city's passive income. Init derives the preference keys, cycle
 * length and money per cycle; OnBegin then adds the stored amount and the time away, and OnUpdate
 * pays one cycle each time the timer fills. Collect pays the amount out and empties it. SaveState
 * writes the amount, the timer and the clock together, and AddMoneyTimeOut reads the three back on
 * the next start, so a change to one side needs the same change to the other.
 */
#include "Scripts/GlobalMap/PassiveIncomeView.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/TextUtils.h"

namespace GlobalMap
{
namespace
{
std::string Suffix(int32_t k, int32_t c) { return std::to_string(k) + "_" + std::to_string(c); }
} // namespace

int64_t PassiveIncomeView::LocalSecondsNow()
{
    return (Engine::Clock::LocalNowTicks() - Engine::UnixEpochTicks) / Engine::TicksPerSecond;
}

// The int is tried first; when it reads 0 the decimal text is parsed, and text that is missing or
// not a number gives 0, which callers take as no stored time.
int64_t PassiveIncomeView::ReadSeconds(const std::string& key)
{
    if (const int stored = Engine::Preferences::GetInt(key, 0); stored != 0)
        return stored;
    const std::string text = Engine::Preferences::GetString(key);
    int64_t value = 0;
    if (!text.empty())
        std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void PassiveIncomeView::WriteSeconds(const std::string& key, int64_t seconds)
{
    if (seconds >= std::numeric_limits<int>::min() && seconds <= std::numeric_limits<int>::max())
        Engine::Preferences::SetInt(key, static_cast<int>(seconds));
    else
        Engine::Preferences::SetString(key, std::to_string(seconds));
}

void PassiveIncomeView::Init(int32_t idKingdom, int32_t idCity, const GlobalMapCity& globalMapCity)
{
    // 1
    _idKingdom = idKingdom;
    _idCity = idCity;
    // Kingdom 2 and city 5 give "MoneyPassiveIncome_2_5". The level key must be set before
    // GetLevel runs below.
    _keyMoney = MoneyKeyFormat + Suffix(idKingdom, idCity);
    _keyTime = TimeKeyFormat + Suffix(idKingdom, idCity);
    _keyLevel = LevelKeyFormat + Suffix(idKingdom, idCity);
    // 2
    const Setups::KingdomConfigs* config = Utils::GlobalMapUtils::KingdomConfigsAsset();
    const Setups::KingdomConfigs defaults;
    if (!config)
        config = &defaults;
    _timerMaxConfig = config->TimerCycle;
    _moneyForCycleConfig = config->MoneyForCycle;
    _timeOutMax = config->TimeOutMax;
    _coefTimerLevel = config->CoefTimerLevel;
    _coefMoneyLevel = config->CoefMoneyLevel;
    _ratingStars = globalMapCity.RatingStars;
    // 3-6
    _coefStars = ChoseCoefStars();
    _level = GetLevel();
    // With a cycle of 60, a timer factor of 5 and level 3, a cycle lasts 60 + 5 * 3 = 75 seconds.
    _timerMax = _timerMaxConfig + _coefTimerLevel * static_cast<float>(_level);
    // With a star factor of 1.25, a money factor of 2, level 3 and a base of 9, this is 1.25 * (2
    // * 3 + 9) = 18.75, floored to 18. A result that is not finite becomes 0, since it cannot be
    // cast to an int.
    const float perCycle = std::floor(
        _coefStars * (_coefMoneyLevel * static_cast<float>(_level) + static_cast<float>(_moneyForCycleConfig)));
    _moneyForCycle = std::isfinite(perCycle) ? static_cast<int32_t>(perCycle) : 0;
    _initialized = true;
}

float PassiveIncomeView::ChoseCoefStars()
{
    const Setups::KingdomConfigs* config = Utils::GlobalMapUtils::KingdomConfigsAsset();
    const Setups::KingdomConfigs defaults;
    if (!config)
        config = &defaults;
    switch (_ratingStars)
    {
    case 1:
        SetIncomeColor(_oneStarColor);
        return config->CoefOneStar;
    case 2:
        SetIncomeColor(_twoStarsColor);
        return config->CoefTwoStar;
    case 3:
        SetIncomeColor(_threeStarsColor);
        return config->CoefThreeStar;
    default:
        // Any other rating leaves the colours alone and makes the city earn 0 per cycle.
        return 0.0f;
    }
}

int32_t PassiveIncomeView::GetLevel()
{
    // A level of 0 means none was given yet. The shared counter then goes up by one and its value
    // is stored for this city: the first city to ask gets 1, the second 2, and each keeps its
    // number on later calls.
    if (Engine::Preferences::GetInt(_keyLevel, 0) == 0)
    {
        const int opened = Engine::Preferences::GetInt(BuildingOpenKey, 0) + 1;
        Engine::Preferences::SetInt(BuildingOpenKey, opened);
        Engine::Preferences::SetInt(_keyLevel, opened);
    }
    return Engine::Preferences::GetInt(_keyLevel, 0);
}

void PassiveIncomeView::SetIncomeColor(Engine::Color color)
{
    if (auto* bar = _cycleView.Get())
        bar->SetColor(color);
    if (auto* text = _moneyView.Get())
        text->SetOutlineColor(color);
    if (auto* background = _backgroundImage.Get())
        background->SetColor(color);
}

void PassiveIncomeView::UpdateCycleView(float max, float current)
{
    if (auto* bar = _cycleView.Get())
        bar->SetFillAmount(max > 0.0f ? current / max : 0.0f);
}

void PassiveIncomeView::OnBegin()
{
    // Until this is set, disabling or pausing saves nothing; otherwise the initial zeros could
    // overwrite the stored amount and timer before they are read.
    _started = true;
    AddMoneyTimeOut();
    if (auto* button = _buttonGetMoney.Get())
        button->onClick.AddListener({this, &PassiveIncomeView::Collect});
    UpdateMoneyView();
}

void PassiveIncomeView::AddMoneyTimeOut()
{
    // 1: a stored time that is not a number reads 0.
    const float storedTimer = Engine::Preferences::GetFloat(_keyTime, 0.0f);
    if (storedTimer != 0.0f && std::isfinite(storedTimer))
        _timer += storedTimer;
    // 2: a clock set back makes this negative; the clamp below keeps it at 0.
    if (const int64_t then = ReadSeconds(DateTimePrefix + _keyTime); then != 0)
        _timer += static_cast<float>(LocalSecondsNow() - then);
    // 3: a negative stored amount reads 0.
    if (const int storedMoney = Engine::Preferences::GetInt(_keyMoney, 0); storedMoney > 0)
        _passiveIncomeMoney += storedMoney;
    // 4
    if (!std::isfinite(_timer))
        _timer = 0.0f;
    // The cap covers the stored partial cycle and the time away together, and a negative
    // TimeOutMax counts as 0.
    _timer = std::clamp(_timer, 0.0f, static_cast<float>(std::max(_timeOutMax, 0)));
    // 5
    if (_timerMax > 0.0f)
    {
        // With a cycle of 60, a stored timer of 20, 130 seconds away, 5 stored and 10 per cycle,
        // the timer is 150 (if the cap allows it): 2 full cycles make the amount 25, and the fmod
        // below leaves 30 seconds on the bar. The sum is made in double and cut at INT32_MAX so
        // that it cannot overflow.
        const double cycles = std::floor(static_cast<double>(_timer) / _timerMax);
        const double total = static_cast<double>(_passiveIncomeMoney) + static_cast<double>(_moneyForCycle) * cycles;
        _passiveIncomeMoney = static_cast<int32_t>(std::min(total, static_cast<double>(INT32_MAX)));
    }
    UpdateMoneyView();
    // 6
    if (_timerMax > 0.0f)
        _timer = std::fmod(_timer, _timerMax);
}

void PassiveIncomeView::OnUpdate()
{
    // Nothing is earned before Init, or with a cycle length of 0 or less, which would otherwise
    // pay on every frame.
    if (!_initialized || _timerMax <= 0.0f)
        return;
    _timer += Engine::Time::unscaledDeltaTime();
    if (_timer >= _timerMax)
    {
        _timer = 0.0f;
        // A cycle that would take the amount past INT32_MAX is not added, so the amount stays
        // where it is until it is collected.
        if (_passiveIncomeMoney <= INT32_MAX - _moneyForCycle)
            _passiveIncomeMoney += _moneyForCycle;
        UpdateMoneyView();
    }
    UpdateCycleView(_timerMax, _timer);
}

void PassiveIncomeView::UpdateMoneyView()
{
    if (auto* text = _moneyView.Get())
        text->SetText(Utils::TextUtils::FormatShort(static_cast<int64_t>(_passiveIncomeMoney)));
}

void PassiveIncomeView::Collect()
{
    if (_passiveIncomeMoney <= 0)
        return;
    Utils::ResourcesUtils::AddMoney(static_cast<double>(_passiveIncomeMoney), AnalyticParams::passive_income,
                                    "passive_income", true, true, false);
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::PASSIVE_INCOME_GOT);
    if (_effectGetMoney)
    {
        const Engine::Vector3 at = _cycleView.Get() ? _cycleView->transform().position() : transform().position();
        Engine::GameObject& effect = Engine::Instantiate(_effectGetMoney, at, nullptr);
        effect.transform().SetRotationZ(0.0f);
    }
    // Emptied before SaveState so that 0 is what gets stored. The timer is left alone, so the
    // cycle in progress survives a collection.
    _passiveIncomeMoney = 0;
    UpdateMoneyView();
    Dialogs::PlayUiSound(transform(), SoundType::PASSIVE_INCOME);
    // Written now: a process that ends before the map is left must not pay this amount again.
    SaveState();
}

void PassiveIncomeView::SaveState()
{
    // Without Init the keys are still empty, and the values would be written under no city.
    if (!_initialized)
        return;
    Engine::Preferences::SetInt(_keyMoney, _passiveIncomeMoney);
    Engine::Preferences::SetFloat(_keyTime, _timer);
    // Saved together with the timer: the next start adds the seconds since this moment to that
    // timer, so an older clock value beside a newer timer would count the same time twice.
    WriteSeconds(DateTimePrefix + _keyTime, LocalSecondsNow());
}

void PassiveIncomeView::OnDisable()
{
    if (_started)
        SaveState();
}

void PassiveIncomeView::OnDestroy()
{
    if (auto* button = _buttonGetMoney.Get())
        button->onClick.RemoveListener({this, &PassiveIncomeView::Collect});
}

void PassiveIncomeView::OnAppPause(bool paused)
{
    if (paused && _started)
        SaveState();
}
} // namespace GlobalMap
