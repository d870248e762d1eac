#pragma once
// One condition row of the building information panel: its icon, its text and a mark when it is met.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"

namespace Engine::Ui
{
class Image;
class Text;
} // namespace Engine::Ui

namespace PlayerMainLocation::UI
{
class BuildingConditionUI : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Text> _descr;
    Engine::Ref<Engine::Ui::Image> _doneImage;
    Entities::Buildings::ConstructCondition ConstructCondition;

    void Init(const Entities::Buildings::ConstructCondition& condition) { ConstructCondition = condition; }
    /// The icon when it differs (none clears it), the text unless empty, the mark exactly when met.
    void UpdateView(const Engine::SpriteRef* icon, const std::string& descr, bool isConditionDone);
};
} // namespace PlayerMainLocation::UI
