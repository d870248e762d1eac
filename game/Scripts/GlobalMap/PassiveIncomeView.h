#pragma once
// The badge of a completed city's passive income: a cycle bar that fills on unscaled time, an amount that grows
// by the city's money per cycle at each full cycle, and a button that collects it. Time away from the map counts
// up to TimeOutMax seconds. The state lives in the engine preferences, per kingdom k and city c:
// "MoneyPassiveIncome_k_c" (int), "TimePassiveIncome_k_c" (float), "DateTimeTimePassiveIncome_k_c" (local
// seconds since 1970), "LevelPassiveIncome_k_c" (the city's earning order) and "PassiveIncomeBuildingOpen".
//
// The three state preferences are written when the view is disabled, at every collection and when the
// application is paused, so a process that dies after a collection never pays the same money again.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class ParticleSystem;
namespace Ui
{
class Button;
class Image;
class Text;
} // namespace Ui
} // namespace Engine

namespace GlobalMap
{
class GlobalMapCity;

class PassiveIncomeView : public Engine::Behaviour
{
public:
    static constexpr const char* MoneyKeyFormat = "MoneyPassiveIncome_";
    static constexpr const char* TimeKeyFormat = "TimePassiveIncome_";
    static constexpr const char* LevelKeyFormat = "LevelPassiveIncome_";
    static constexpr const char* DateTimePrefix = "DateTime";
    static constexpr const char* BuildingOpenKey = "PassiveIncomeBuildingOpen";

    // Scene data.
    Engine::Ref<Engine::Ui::Text> _moneyView;
    Engine::Ref<Engine::Ui::Button> _buttonGetMoney;
    /// The effect copied at the bar on a collection (may be empty).
    Engine::Template _effectGetMoney;
    Engine::Ref<Engine::Ui::Image> _cycleView;
    Engine::Ref<Engine::Ui::Image> _backgroundImage;
    Engine::Color _threeStarsColor{1.0f, 0.82f, 0.25f, 1.0f};
    Engine::Color _twoStarsColor{0.75f, 0.78f, 0.86f, 1.0f};
    Engine::Color _oneStarColor{0.8f, 0.52f, 0.3f, 1.0f};

    void Init(int32_t idKingdom, int32_t idCity, const GlobalMapCity& globalMapCity);
    /// Adds the time away (and the stored partial cycle and amount), capped at TimeOutMax, as whole cycles.
    void AddMoneyTimeOut();
    void UpdateMoneyView();
    /// The star factor; paints the badge in the stars' colour (1 to 3 stars).
    float ChoseCoefStars();
    /// The city's earning order, fixed the first time it is asked.
    int32_t GetLevel();
    void SetIncomeColor(Engine::Color color);
    void UpdateCycleView(float max, float current);
    /// The collect button.
    void Collect();

    int32_t passiveIncomeMoney() const { return _passiveIncomeMoney; }
    int32_t moneyForCycle() const { return _moneyForCycle; }
    int32_t level() const { return _level; }
    float timer() const { return _timer; }
    float timerMax() const { return _timerMax; }

    /// The local clock in whole seconds since 1970-01-01.
    static int64_t LocalSecondsNow();
    /// A 64-bit count of seconds under an int preference (a value past 2038 is kept as its decimal text).
    static int64_t ReadSeconds(const std::string& key);
    static void WriteSeconds(const std::string& key, int64_t seconds);

protected:
    void OnBegin() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    void SaveState();

    float _timer = 0.0f;
    float _timerMaxConfig = 60.0f;
    float _timerMax = 60.0f;
    int32_t _passiveIncomeMoney = 0;
    int32_t _moneyForCycleConfig = 0;
    int32_t _moneyForCycle = 0;
    int32_t _timeOutMax = 0;
    int32_t _idCity = 0;
    int32_t _idKingdom = 0;
    int32_t _ratingStars = 0;
    float _coefStars = 0.0f;
    std::string _keyMoney;
    std::string _keyTime;
    std::string _keyLevel;
    int32_t _level = 0;
    float _coefTimerLevel = 0.0f;
    float _coefMoneyLevel = 0.0f;
    bool _initialized = false;
    bool _started = false;
};
} // namespace GlobalMap
