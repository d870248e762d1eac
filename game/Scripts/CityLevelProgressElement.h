#pragma once
// One node of a row of levels: active, completed or not, with a boss mark, and a pop when it completes.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/LevelProgressState.h"

namespace Engine::Ui
{
class Image;
}

/// The editor fields of a node.
struct CityLevelProgressElementDef
{
    std::string active = "icon_star";
    std::string completed = "icon_star";
    std::string uncomplited = "icon_star";
    std::string boss = "icon_fear";
    Engine::Ui::Image* image = nullptr;
    Engine::GameObject* bossLVLIcon = nullptr;
};

class CityLevelProgressElement : public Engine::Behaviour
{
public:
    static constexpr float ScaleDuration = 0.2f;

    explicit CityLevelProgressElement(CityLevelProgressElementDef def = {});

    /// `complited` shows the completed sprite; `active` and `uncomplited` the active one.
    void SetLevelProgressState(LevelProgressState state);
    /// Scales up, shows `complited` and scales back.
    void ShowActivationEffect();
    void SetBigIcon();
    void SetSmallIcon();
    void BossLVL(bool isBoss);

    LevelProgressState currentState() const { return _currentState; }
    Engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 maxScale{1.4f, 1.4f, 0.0f};

private:
    std::string _active;
    std::string _completed;
    std::string _uncomplited;
    std::string _boss;
    Engine::Ref<Engine::Ui::Image> _image;
    Engine::Ref<Engine::GameObject> _bossLvlIcon;
    LevelProgressState _currentState = LevelProgressState::active;
};
