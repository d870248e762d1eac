#pragma once
// The world-map scene's controller: starts the scene, shows one of its two variants (the kingdoms map and the
// home base) under the one map camera, applies the last completion, and turns a tap on a city into an attack.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/GlobalMap/SceneVariant.h"
#include "Scripts/UI/SwitcherElementType.h"

namespace GlobalMap
{
class CityLevelView;
class CityNode;
class KingdomsController;

class GlobalMapScene : public Engine::Behaviour
{
public:
    using SceneVariant = GlobalMap::SceneVariant;

    static constexpr const char* LevelCompletedTerm = "LEVEL_COMPLETED";
    static constexpr const char* RetryTerm = "RETRY";
    static constexpr const char* GoTerm = "UI_OK";

    /// State that outlives the scene.
    struct State
    {
        bool Initialized = false;
        SceneVariant CurrentSceneVariant = SceneVariant::None;
        /// The bottom-menu tab chosen in another scene, opened when the map starts.
        SwitcherElementType _roadMapState = SwitcherElementType::NONE;
        /// Where the city whose attack was started from the map lies; zero when none.
        Engine::Vector3 _lastPickedCityPos{};
    };
    static State& Statics();
    static void ResetForTests();

    /// Raised each time a variant is set.
    static Engine::Event<SceneVariant>& CurrentSceneVariantChanged();
    static GlobalMapScene* Instance() { return _instance.Get(); }
    static bool Initialized() { return Statics().Initialized; }
    static SceneVariant CurrentSceneVariant() { return Statics().CurrentSceneVariant; }
    static void SetRoadMapState(SwitcherElementType value) { Statics()._roadMapState = value; }

    /// What the scene builder wires.
    struct Parts
    {
        Engine::Template upgradesMapOriginal;
        KingdomsController* kingdomsController = nullptr;
        Engine::GameObject* kingdomsMapParent = nullptr;
        Engine::GameObject* playerBaseParent = nullptr;
        Engine::GameObject* kingdomsMapCentralizedCamTarget = nullptr;
        Engine::GameObject* playerBaseCentralizedCamTarget = nullptr;
    };
    void Setup(Parts parts);

    /// Toggles between the variants; isKingdomScene tells whether the kingdoms were shown.
    void SwitchSceneVariant(std::function<void()> callBack, bool& isKingdomScene);
    void SetSceneVariantView(SceneVariant sceneVariant, Engine::Vector3 customPos, float customZoom,
                             float customZoomDuration, bool instant, std::function<void()> callBack);
    void InitKingdoms();
    void UpdateSceneView();
    void ShowUpgradesMap();
    void HideUpgradesMapIfNeed();
    void OnLevelClick(CityLevelView& levelView);
    /// Starts the attack on the city.
    static void LoadLevel(CityNode& cityNode);

    KingdomsController* GetKingdomsController() const { return _kingdomsController.Get(); }
    Engine::GameObject* KingdomsMapParent() const { return _kingdomsMapParent.Get(); }
    Engine::GameObject* PlayerBaseParent() const { return _playerBaseParent.Get(); }
    bool KingdomsInitialized() const { return _kingdomsInitialized; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void InitKingdomNodes();

    Engine::Template _upgradesMapOriginal;
    Engine::Ref<KingdomsController> _kingdomsController;
    Engine::Ref<Engine::GameObject> _kingdomsMapParent;
    Engine::Ref<Engine::GameObject> _playerBaseParent;
    Engine::Ref<Engine::GameObject> _kingdomsMapCentralizedCamTarget;
    Engine::Ref<Engine::GameObject> _playerBaseCentralizedCamTarget;
    // Where the variant roots belong when they do not ride with the camera.
    Engine::Ref<Engine::GameObject> _kingdomsRootParent;
    Engine::Ref<Engine::GameObject> _playerBaseRootParent;
    Engine::Ref<Engine::GameObject> _temporarySceneVariantParent;
    Engine::Ref<Engine::GameObject> _upgradesMap;
    bool _kingdomsInitialized = false;

    static inline Engine::Ref<GlobalMapScene> _instance;
};
} // namespace GlobalMap
