#pragma once
// The main house's energy shield: while any other house of the city lives the main house refuses every hit;
// the destruction that leaves only the main house standing breaks it for the rest of the scene.
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Ease.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class Material;
class SpriteRenderer;
} // namespace Engine

class EnergyShieldController : public Engine::Behaviour
{
public:
    /// The shield material's animations: shine, ghost colour, sway, glitch and glow.
    class EnergyShieldRenderModule
    {
    public:
        static constexpr const char* ShineLocation = "_ShineLocation";
        static constexpr const char* GhostColorBoost = "_GhostColorBoost";
        static constexpr const char* WaveStrength = "_WaveStrength";
        static constexpr const char* GlitchAmount = "_GlitchAmount";
        static constexpr const char* Glow = "_Glow";
        static constexpr float MaxGhostColorBoost = 1.2f;
        static constexpr float GhostColorBoostDuration = 3.5f;
        static constexpr float MaxWaveStrength = 10.0f;
        static constexpr float SwayStep = 1.0f;
        static constexpr float MinGlitchAmount = 0.0f;
        static constexpr float MinGhostColorBoost = 0.8f;

        struct Settings
        {
            float shineDuration = 2.0f;
            float shineCooldown = 5.0f;
            Engine::Ease shineEase = Engine::Ease::Linear;
            float maxGlitchAmount = 3.0f;
            float glitchDuration = 2.0f;
            Engine::Ease glitchEnterEase = Engine::Ease::Flash;
            Engine::Ease glitchExitEase = Engine::Ease::OutQuad;
        };

        EnergyShieldRenderModule(Engine::Material& material, const Engine::Object& owner, const Settings& settings);
        ~EnergyShieldRenderModule();
        EnergyShieldRenderModule(const EnergyShieldRenderModule&) = delete;
        EnergyShieldRenderModule& operator=(const EnergyShieldRenderModule&) = delete;

        void ShineOn();
        void ShineOff();
        void Sway();
        void Glitch();
        void GlowBlink();
        /// The shield breaks: a running sway stops, and the glitch with it.
        void Break();
        bool IsSwaying() const { return _swaySequence.IsActive(); }
        bool IsGlitching() const { return _glitchSequence.IsActive(); }

    private:
        Engine::Tween Float(const char* property, float end, float duration);

        Engine::Material* _material;
        Engine::Ref<Engine::Object> _owner;
        float _shineDuration;
        float _shineCooldown;
        Engine::Ease _shineEase;
        float _maxGlitchAmount;
        float _glitchHalfDuration;
        Engine::Ease _glitchEnterEase;
        Engine::Ease _glitchExitEase;
        float _maxGlowAmount = 3.0f;
        float _glowDuration = 0.6f;
        Engine::Sequence _shineSequence;
        Engine::Sequence _blinkingSequence;
        Engine::Sequence _swaySequence;
        Engine::Sequence _glitchSequence;
        Engine::Sequence _glowSequence;
    };

    bool IsProtect() const { return _isProtect; }
    /// Also shows or hides the shield and cells renderers.
    void SetIsProtect(bool value);

    /// Cell flash; bus handler of HIT_MAIN_HOUSE.
    void OnHit();
    /// Break test; bus handler of HOUSE_DESTROY.
    void OnHouseDestroy();

    /// The module's sway and glitch (nothing in the game calls them).
    void Sway();
    void Glitch();

    void SetRenderers(Engine::SpriteRenderer* shield, Engine::SpriteRenderer* cells);
    EnergyShieldRenderModule* RenderModule() const { return _energyShieldRenderModule.get(); }
    bool IsFlashing() const { return _cellsSequence.IsActive(); }

    float _cellsMaxAlpha = 0.45f;
    float _cellsMinAlpha = 0.12f;
    float _cellsDuration = 0.3f;
    Engine::Ease _cellsEase = Engine::Ease::InOutSine;
    EnergyShieldRenderModule::Settings _moduleSettings;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Sequence _cellsSequence;
    std::unique_ptr<EnergyShieldRenderModule> _energyShieldRenderModule;
    Engine::Ref<Engine::SpriteRenderer> _shieldRenderer;
    Engine::Ref<Engine::SpriteRenderer> _cellsSpriteRenderer;
    bool _isProtect = false;
    bool _listening = false;
};
