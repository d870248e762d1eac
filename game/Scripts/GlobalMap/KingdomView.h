/*
 * Declares the view that shows a kingdom's land and brings in its cities, driven through the
 * IKingdomNodeView interface. Setup copies the wired parts into checked references, and the two
 * overrides work on those. Both overrides report through callbacks, which may run before the call
 * returns when there is nothing to animate.
 */
#pragma once
// One kingdom's land on the map: the border, the dark ground revealed through a growing mask on capture, the
// decorations that change on capture, the generator on the first land, and the appearing of its cities.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/Nodes/IKingdomNodeView.h"

namespace Engine
{
class SpriteMask;
class SpriteRenderer;
class ParticleSystem;
} // namespace Engine

namespace GlobalMap
{
class EnvironmentItemConverter;
class GeneratorGlobalMap;

class KingdomView : public Engine::Behaviour, public IKingdomNodeView
{
public:
    // Preferences key that remembers, across sessions, that the generator's entrance has been
    // played.
    static constexpr const char* _firstShowGenInGlobalMap = "FirstShowGenInGlobalMap";

    struct Parts
    {
        // The mask whose scale drives the reveal.
        Engine::SpriteMask* capturedLandPiece = nullptr;
        Engine::SpriteRenderer* darkGround = nullptr;
        Engine::SpriteRenderer* border = nullptr;
        std::vector<EnvironmentItemConverter*> capturedItems;
        Engine::ParticleSystem* onCaptureVfx = nullptr;
        Engine::ParticleSystem* fxBat = nullptr;
        Engine::ParticleSystem* fxGhost = nullptr;
        // Only a land with this set shows the generator.
        bool isFirstGround = false;
        GeneratorGlobalMap* gen = nullptr;
        // Full size of the mask, applied to all three axes despite the name.
        float startScaleSizeX = 1.0f;
    };
    void Setup(const Parts& parts);

    void SetLandView(bool isCaptured, bool animated, std::function<void()> callback) override;
    void SetCitiesAppearing(const std::vector<CityNode*>& cities, bool isFirstTime,
                            std::function<void(CityNode&)> preOpenedCallback, std::function<void()> callback) override;

    Engine::SpriteRenderer* Border() const { return _border.Get(); }
    Engine::SpriteRenderer* DarkGround() const { return _darkGround.Get(); }
    Engine::SpriteMask* CapturedLandPiece() const { return _capturedLandPiece.Get(); }
    GeneratorGlobalMap* Generator() const { return _gen.Get(); }

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    // Defined in the source file, as only the appearing methods need its contents.
    struct Appearing;
    void AppearNext(const std::shared_ptr<Appearing>& appearing, size_t index);
    // Static, so the broadcast still goes out if the view was destroyed while the last city was
    // appearing.
    static void Announce(const std::vector<Engine::Ref<CityNode>>& order);
    void SetCapturedItems(bool converted);

    Engine::Ref<Engine::SpriteMask> _capturedLandPiece;
    Engine::Ref<Engine::SpriteRenderer> _darkGround;
    Engine::Ref<Engine::SpriteRenderer> _border;
    std::vector<Engine::Ref<EnvironmentItemConverter>> _capturedItems;
    Engine::Ref<Engine::ParticleSystem> _onCaptureVfx;
    Engine::Ref<Engine::ParticleSystem> _fxBat;
    Engine::Ref<Engine::ParticleSystem> _fxGhost;
    bool _isFirstGround = false;
    Engine::Ref<GeneratorGlobalMap> _gen;
    // The generator's own scale as found in Setup, the target of its entrance tween.
    Engine::Vector3 _genScale{1.0f, 1.0f, 1.0f};
    // Set once the animated path has reported; SetLandView clears it on entry.
    bool _isAnimationCallbackTriggered = false;
    float _startScaleSizeX = 1.0f;
};
} // namespace GlobalMap
