/*
 * Fills in one damage or heal number and starts its short life: colour and text are looked up by
 * place, while tweens lift the object and fade its label until a delayed destroy removes it.
 */
#include "Scripts/City/VFXTxtDmg.h"

#include <cmath>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/WorldText.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Setups/GlobalConfig.h"

Engine::Color VFXTxtDmg::ColorOf(DMG_PLACE place, const Setups::GlobalConfig& config)
{
    switch (place)
    {
    case DMG_PLACE::TOUCH:
        return config.colorTxtDMGTouch;
    case DMG_PLACE::BOOBLE_SPEACH:
    case DMG_PLACE::SKILL_FOG:
    case DMG_PLACE::SKILL_SPOOKY_PARTY:
    case DMG_PLACE::SKILL_HAND:
    case DMG_PLACE::BOOSTER_DARKNESS:
        return config.colorTxtDMGSkills;
    case DMG_PLACE::WHITE_CROWD:
        return config.colorTxtHealWhiteCrowd;
    case DMG_PLACE::POISON:
        return config.colorTxtDMGPoison;
    case DMG_PLACE::FIRE:
        return config.colorTxtDMGFire;
    case DMG_PLACE::GOLDEN_FIRE:
        return config.colorTxtDmgGoldenFire;
    // Any place not listed above, including one added to the enum later, gets the fireball colour.
    default:
        return config.colorTxtDMGFireball;
    }
}

// Rounds up before formatting, so a hit of 12.3 reads 13 and a white crowd heal of 12.3 reads +13.
std::string VFXTxtDmg::TextOf(double dmg, DMG_PLACE place)
{
    std::string text = Engine::Format::ToString(std::ceil(dmg), Engine::Format::CurrentCulture());
    return place == DMG_PLACE::WHITE_CROWD ? "+" + text : text;
}

void VFXTxtDmg::Setup(double dmg, DMG_PLACE dmgPlace)
{
    const auto& config = City::GlobalConfigOrDefaults();
    const float seconds = config.secondsDmgTextShowing;
    Engine::Destroy(&gameObject(), seconds);

    auto& t = transform();
    auto local = t.localPosition();
    local.x += Engine::Random::Range(-0.2f, 0.2f);
    t.SetLocalPosition(local);
    const float rise = Engine::Random::Range(config.maxXoffsetPosTextShowing, config.maxXoffsetPosTextShowing + 0.4f);
    Engine::Tweens::LocalMoveY(t, t.position().y + rise, seconds - 0.1f);

    auto* txt = _txt.Get();
    if (!txt)
        return;
    // Read before SetColor, so the fade ends in the template's own red, green and blue at zero
    // alpha.
    Engine::Color fade = txt->color();
    fade.a = 0.0f;
    // The fade reads its start colour at its first update, after the place colour below.
    Engine::Tweens::ColorTo(*txt, fade, seconds);
    txt->SetColor(ColorOf(dmgPlace, config));
    txt->SetText(TextOf(dmg, dmgPlace));
}

void VFXTxtDmg::OnDestroy()
{
    // The rise runs on the transform and the fade on the label, so each needs its own kill.
    Engine::Tweens::Kill(transform());
    if (auto* txt = _txt.Get())
        Engine::Tweens::Kill(*txt);
}
