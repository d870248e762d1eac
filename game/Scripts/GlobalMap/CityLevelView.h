/*
 * Holds the visible parts of one city and hands them to the classes that run the map. The parts
 * arrive together in a Parts value through Setup and are kept as Engine::Ref members, which the
 * accessors unwrap into plain pointers. Control comes in two ways: through the ICityNodeView
 * overrides, so a caller can refresh or reveal the city knowing just that interface, and through
 * the pointer click. GetCityNode leads back from the view to its node, which is how
 * GlobalMapScene::OnLevelClick finds the state of the tapped city.
 */
#pragma once
// One city on the world map: its grounds, house icon, rating stars, optional boss dome and fog cover; a tap
// starts its attack (or explains why it cannot).
#include <functional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/Nodes/ICityNodeView.h"

namespace Engine
{
class SpriteRenderer;
class BoxCollider2D;
} // namespace Engine
class MapLevelStar;

namespace GlobalMap
{
class CityNode;
class Fog;
class ProtectiveDome;

class CityLevelView : public Engine::Behaviour, public ICityNodeView, public Engine::IPointerClickHandler
{
public:
    static constexpr const char* ClosedTerm = "CLOSED";
    static constexpr const char* OpenXCityTerm = "open_x_city";
    static constexpr const char* HallOfFameTerm = "HallOfFame";
    static constexpr const char* HallOfFameBuiltKey = "NecessaryBuildingHallofFame";

    /// What the scene builder wires.
    struct Parts
    {
        // Pointers start null, so a part that the builder leaves out reads as null from its
        // accessor and callers must test for it.
        CityNode* cityNode = nullptr;
        std::vector<MapLevelStar*> rateStars;
        Engine::GameObject* starsParent = nullptr;
        Engine::SpriteRenderer* houseIcon = nullptr;
        Engine::SpriteRenderer* defaultGround = nullptr;
        Engine::SpriteRenderer* capturedGround = nullptr;
        ProtectiveDome* protectiveDome = nullptr;
        Fog* fogCover = nullptr;
        std::string defaultHouseSprite;
        std::string capturedHouseSprite;
        Engine::BoxCollider2D* touchCollider = nullptr;
    };
    void Setup(const Parts& parts);

    GlobalMap::CityNode* GetCityNode() const { return _cityNode.Get(); }
    // The function shares its name with the type and hides it inside the class, so the type has to
    // be written as GlobalMap::Fog here and in the members below.
    GlobalMap::Fog* Fog() const { return _fogCover.Get(); }
    Engine::BoxCollider2D* TouchCollider() const { return _touchCollider.Get(); }
    bool IsAppearingDone() const { return _isAppearingDone; }
    // Gives out the Refs themselves, not plain pointers, so test each entry before using it.
    const std::vector<Engine::Ref<MapLevelStar>>& RateStars() const { return _rateStars; }
    Engine::SpriteRenderer* HouseIcon() const { return _houseIcon.Get(); }
    Engine::SpriteRenderer* CapturedGround() const { return _capturedGround.Get(); }
    Engine::SpriteRenderer* DefaultGround() const { return _defaultGround.Get(); }
    Engine::GameObject* StarsParent() const { return _starsParent.Get(); }

    void UpdateView(bool firstTimeState) override;
    void Appear(bool firstTimeState, std::function<void()> callBack) override;
    void HideFogAnimated() override;
    void SetRatingStars();
    void FocusCity();
    /// The term's translation; formatted with substring in place of "{0}" when it holds one.
    static std::string GetSafeTermTranslation(const std::string& localizeKey, const std::string& substring);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Two overloads let the same call switch a single component or a whole object.
    static void SetShown(Engine::Behaviour* component, bool shown);
    static void SetShown(Engine::GameObject* object, bool shown);

    Engine::Ref<GlobalMap::CityNode> _cityNode;
    std::vector<Engine::Ref<MapLevelStar>> _rateStars;
    Engine::Ref<Engine::GameObject> _starsParent;
    Engine::Ref<Engine::SpriteRenderer> _houseIcon;
    Engine::Ref<Engine::SpriteRenderer> _defaultGround;
    Engine::Ref<Engine::SpriteRenderer> _capturedGround;
    Engine::Ref<ProtectiveDome> _protectiveDome;
    Engine::Ref<GlobalMap::Fog> _fogCover;
    std::string _defaultHouseSprite;
    std::string _capturedHouseSprite;
    Engine::Ref<Engine::BoxCollider2D> _touchCollider;
    Engine::Vector3 _capturedGroundScale{1.0f, 1.0f, 1.0f};
    // Starts true, so a city that was never asked to appear counts as finished and does not hold
    // up code that waits for IsAppearingDone.
    bool _isAppearingDone = true;
};
} // namespace GlobalMap
