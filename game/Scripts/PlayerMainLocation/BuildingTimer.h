#pragma once
// The countdown of one construction step. Its start is kept in the preferences as whole seconds of local time
// since 1970 (64 bits, as text), so a construction runs on while the game is closed; the frames count down
// unscaled time, the label shows "hh:mm:ss" (whole days are not shown) and the bar fills towards the end.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
class WorldText;
namespace Ui
{
class Text;
class RectTransform;
} // namespace Ui
} // namespace Engine

namespace PlayerMainLocation::Buildings
{
class BuildingTimer : public Engine::Behaviour
{
public:
    static constexpr const char* StartKeyPrefix = "DateTime";

    /// Keeps the step's length, its key and the end callback; starts the clock of the key unless it runs.
    void Init(float timerConfig, std::string key, std::function<void()> callback);
    const std::string& Key() const { return _key; }
    float TimeLeft() const { return _timer; }
    float TimerConfig() const { return _timerConfig; }

    /// Whole seconds of local wall-clock time since 1970, from the engine clock.
    static int64_t NowSeconds();
    /// The stored start of a key's clock; 0 when it never started.
    static int64_t StoredStart(const std::string& key);
    /// "hh:mm:ss" of the hours of the day part, minutes and seconds; negative times show 00:00:00.
    static std::string Format(float seconds);

    // Scene data.
    void SetText(Engine::Ui::Text* text);
    void SetFilledImage(Engine::Ui::RectTransform* bar);
    /// The same label and bar drawn in the world (a timer above a building).
    void SetWorldViews(Engine::WorldText* text, Engine::SpriteRenderer* bar);
    Engine::Ui::Text* text() const { return _text.Get(); }
    Engine::WorldText* worldText() const { return _worldText.Get(); }
    /// The bar's width now, from 0 (start) to its full width (end).
    float BarWidth() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Redraw();

    Engine::Ref<Engine::Ui::Text> _text;
    std::string _key;
    float _timer = 0.0f;
    float _timerConfig = 0.0f;
    std::function<void()> _callback;
    Engine::Ref<Engine::Ui::RectTransform> _filledImage;
    float _defoultWidth = 0.0f;
    Engine::Ref<Engine::WorldText> _worldText;
    Engine::Ref<Engine::SpriteRenderer> _worldBar;
};
} // namespace PlayerMainLocation::Buildings
