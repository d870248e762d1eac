/*
 * Shows how many houses of a linked group still live through a blinking line, the tower's windows
 * and its alive or destroyed look. OnBegin picks the starting state from the houses' HP; after
 * that each OnHouseKilled event recounts them and either flickers the line and resumes the
 * blinking, or fades it out and switches the look. One sequence, _lineBlinkingSequence, serves the
 * loop, the flicker and the last fade, so starting one ends the others. Parts must be set before
 * OnCreate and houses linked before OnEnable, where they are used.
 */
#include "Scripts/City/EnergyTowerController.h"

#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HousesWindowsController.h"

namespace
{
// Changes the alpha alone and keeps the renderer's tint.
void SetAlpha(Engine::SpriteRenderer& renderer, float alpha)
{
    auto color = renderer.color();
    color.a = alpha;
    renderer.SetColor(color);
}
} // namespace

void EnergyTowerController::SetParts(Engine::SpriteRenderer* tower, Engine::SpriteRenderer* energyLine,
                                     HousesWindowsController* windows)
{
    _towerRenderer = tower;
    _energyLineRenderer = energyLine;
    _windowsController = windows;
}

void EnergyTowerController::AddLinkedHouse(HouseController& house) { _linkedHouses.emplace_back(&house); }

HousesWindowsController* EnergyTowerController::WindowsController() const { return _windowsController.Get(); }

void EnergyTowerController::OnCreate()
{
    if (auto* tower = _towerRenderer.Get())
        _towerRendererModule = std::make_shared<BuildingRendererModule>(tower, true);
}

void EnergyTowerController::OnEnable()
{
    // Houses are held by reference and may be gone, so each is tested before subscribing. One
    // linked after this loop is counted but not listened to until the next enable.
    for (auto& ref : _linkedHouses)
        if (auto* house = ref.Get())
            house->OnHouseKilled +=
                Engine::Delegate<void(HouseController&)>(this, &EnergyTowerController::OnHouseKilled);
}

void EnergyTowerController::OnDisable()
{
    for (auto& ref : _linkedHouses)
        if (auto* house = ref.Get())
            house->OnHouseKilled -=
                Engine::Delegate<void(HouseController&)>(this, &EnergyTowerController::OnHouseKilled);
}

void EnergyTowerController::OnBegin()
{
    // A tower that starts with no living house, or with none linked at all, goes straight to its
    // final state without the fade of a last kill.
    if (UpdateLinkedHousesCount(true) == 0)
    {
        if (auto* line = _energyLineRenderer.Get())
            SetAlpha(*line, 0.0f);
        SetDestroyedLook(true);
        return;
    }
    StartEnergyLineBlinking(true);
    SetDestroyedLook(false);
}

void EnergyTowerController::SetDestroyedLook(bool destroyed)
{
    _destroyedLook = destroyed;
    if (_towerRendererModule)
        _towerRendererModule->SetAlive(!destroyed);
}

int EnergyTowerController::UpdateLinkedHousesCount(bool onStart)
{
    (void)onStart;
    int count = 0;
    // A house whose building is absent from the roster reports 0 HP and so counts as dead.
    for (auto& ref : _linkedHouses)
        if (auto* house = ref.Get(); house && house->GetHP() > 0.0)
            ++count;
    _savedHousesCount = count;
    // The dead share as (linked - living) / linked: the same share as 1 - living / linked, without the rounding
    // that leaves a third of three windows lit.
    if (auto* windows = _windowsController.Get(); windows && !_linkedHouses.empty())
    {
        // With four linked houses and one alive this gives (4 - 1) / 4 = 0.75. The emptiness test
        // above keeps the divisor from being zero.
        const auto linked = static_cast<float>(_linkedHouses.size());
        windows->UpdateWindowsLight((linked - static_cast<float>(count)) / linked, true, false);
    }
    return count;
}

void EnergyTowerController::OnHouseKilled(HouseController& house)
{
    (void)house;
    // Once the destroyed look is on, further kill events must not restart the line.
    if (_destroyedLook)
        return;
    // The recount relies on the killed house already reporting no HP when it raises the event.
    if (UpdateLinkedHousesCount(false) > 0)
    {
        StopEnergyLineBlinking(false);
        Engine::Ref<EnergyTowerController> self(this);
        // The loop resumes only when the flicker has played out. The callback holds a checked
        // reference because the tower may be destroyed in the meantime, and it passes false so
        // that the finishing flicker cannot be taken for a running loop.
        _lineBlinkingSequence.OnComplete([self] {
            if (auto* tower = self.Get())
                tower->StartEnergyLineBlinking(false);
        });
        return;
    }
    StopEnergyLineBlinking(true);
    SetDestroyedLook(true);
}

void EnergyTowerController::StartEnergyLineBlinking(bool withCheck)
{
    if (withCheck && _lineBlinkingSequence.IsActive())
        return;
    _lineBlinkingSequence.Kill();
    auto* line = _energyLineRenderer.Get();
    if (!line)
        return;
    // Yoyo returns to the starting alpha, so the line is set to its dim end before the fade is
    // built.
    SetAlpha(*line, _minBlinking);
    _lineBlinkingSequence = Engine::Tweens::NewSequence();
    _lineBlinkingSequence.Append(Engine::Tweens::Fade(*line, _maxBlinking, LineBlinkingTime));
    // The pause is drawn once per start, not once per blink, which keeps several towers out of
    // step with each other.
    _lineBlinkingSequence.AppendInterval(Engine::Random::Range(0.0f, 0.8f));
    _lineBlinkingSequence.SetLoops(-1, Engine::LoopType::Yoyo);
    _lineBlinkingSequence.SetTarget(Engine::TweenTarget::Of(*line));
}

void EnergyTowerController::StopEnergyLineBlinking(bool isLastBlink)
{
    _lineBlinkingSequence.Kill();
    auto* line = _energyLineRenderer.Get();
    if (!line)
        return;
    _lineBlinkingSequence = Engine::Tweens::NewSequence();
    if (isLastBlink)
        _lineBlinkingSequence.Append(Engine::Tweens::Fade(*line, 0.0f, 0.4f));
    else
        for (int i = 0; i < 2; ++i)
        {
            // Two pulses of 0.15 s up and 0.15 s down make a flicker of 0.6 s.
            _lineBlinkingSequence.Append(Engine::Tweens::Fade(*line, 1.0f, 0.15f));
            _lineBlinkingSequence.Append(Engine::Tweens::Fade(*line, 0.2f, 0.15f));
        }
    _lineBlinkingSequence.SetTarget(Engine::TweenTarget::Of(*line));
}

void EnergyTowerController::OnDestroy()
{
    _lineBlinkingSequence.Kill();
    _energyOrbSequence.Kill();
    if (auto* line = _energyLineRenderer.Get())
        Engine::Tweens::Kill(*line);
}
