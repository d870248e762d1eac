#pragma once
// A rising, fading number over a house for one hit or heal, in the colour of its source.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/WorldText.h"
#include "Scripts/City/DMG_PLACE.h"

namespace Setups
{
struct GlobalConfig;
}

class VFXTxtDmg : public Engine::Behaviour
{
public:
    /// Scene data: the label; its colour at that moment is the template's own colour.
    void SetText(Engine::WorldText* txt) { _txt = Engine::Ref<Engine::WorldText>(txt); }

    /// Starts the rise and fade, destroys the number after GlobalConfig.secondsDmgTextShowing, colours it by place
    /// and writes the damage rounded up ("+" in front for a heal of the white crowd).
    void Setup(double dmg, DMG_PLACE dmgPlace);

    /// The colour of a place's numbers.
    static Engine::Color ColorOf(DMG_PLACE place, const Setups::GlobalConfig& config);
    /// The text of a number: the ceiling in the default decimal form, "+" in front for WHITE_CROWD.
    static std::string TextOf(double dmg, DMG_PLACE place);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::WorldText> _txt;
};
