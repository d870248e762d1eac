#pragma once
// The level panel of a home building. It slides up while the map camera holds still on the building and offers
// one action: build the next level (price and required building, each with its check mark) or, while a
// construction runs, finish it at once for a price that falls with the time left. Closing slides it down, zooms
// the camera back and destroys it; its opening and closing are announced under keys of the building.
#include <cstdint>
#include <map>
#include <string>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"
#include "Scripts/Setups/BuildingName.h"
#include "Scripts/Setups/SkipCurrency.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine

namespace PlayerMainLocation::Buildings
{
class Building;
class BuildingTimer;

class DialogBuildLevel : public Dialog
{
public:
    static constexpr float SlideDuration = 0.15f;
    static constexpr float ZoomBackDuration = 0.3f;

    /// Fills the dialog for the building at that level; canUpdate false hides the action.
    void Init(::BuildingName name, int64_t level, Building& building, bool canUpdate, float prevCameraZoom);
    /// Closes it once: the closed key, the zoom back (which destroys it) and the slide down; buttons go dead.
    void ExitFromScreen();
    /// Opened (isOpened) or closed key of the building: 1025 + 2 x name, + 1 when closed.
    CodeBase::ApplicationLibrary::Common::MessengerKeys GetRelatedMessengerKeys(bool isOpened) const;
    static CodeBase::ApplicationLibrary::Common::MessengerKeys RelatedMessengerKey(::BuildingName name, bool isOpened);

    /// Pays the price in the currency when the balance covers it; false (nothing paid) otherwise.
    static bool TrySpendResource(SkipCurrency currency, int32_t price);
    static double Balance(SkipCurrency currency);
    /// The price of finishing now with that much time left: ceiling(seconds / rate), never below 0.
    static int32_t SkipPrice(float secondsLeft, float rate);

    int32_t Price() const { return _price; }
    SkipCurrency CurrentSkipCurrency() const { return _currentSkipCurrency; }
    bool IsExiting() const { return _isExiting; }
    Building* RelatedBuilding() const { return _building.Get(); }

    // Template data.
    Engine::Ref<Engine::Ui::Text> _name;
    Engine::Ref<Engine::Ui::Text> _description;
    Engine::Ref<Engine::Ui::Text> _level;
    Engine::Ref<Engine::GameObject> _panelLevelBuilding;
    Engine::Ref<Engine::Ui::Button> _update;
    Engine::Ref<Engine::Ui::Text> _textButton;
    Engine::Ref<Engine::Ui::Button> _closeButtonDialog;
    Engine::Ref<Engine::Ui::Button> _closeAreaDialog;
    std::string _money = "ui_icon_money";
    std::string _dreams = "ui_icon_dreams";
    std::string _stars = "ui_icon_stars";
    std::string _goodCheck = "home_check_good";
    std::string _badCheck = "home_check_bad";
    Engine::Ref<Engine::GameObject> _panelBuildPrice;
    Engine::Ref<Engine::Ui::Image> _currencyPlace;
    Engine::Ref<Engine::Ui::Text> _priceToPlace;
    Engine::Ref<Engine::Ui::Image> _checkNecessaryPrice;
    Engine::Ref<Engine::GameObject> _panelNecessaryPrice;
    Engine::Ref<Engine::Ui::Text> _needBuildindToUpdate;
    Engine::Ref<Engine::Ui::Image> _checkNecessaryBuilding;
    Engine::Ref<BuildingTimer> _buildingTimer;
    Engine::Ref<Engine::Ui::Image> _currencyUpdateBuild;
    Engine::Ref<Engine::Ui::Text> _priceToSkip;
    Engine::Ref<Engine::Ui::RectTransform> _child;
    Engine::Ref<Engine::Ui::RectTransform> _centerPosition;
    Engine::Ref<Engine::Ui::RectTransform> _downPosition;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetParametersPlaceBuilding(SkipCurrency currency, Engine::Ui::Image* image, Engine::GameObject* panel,
                                    Engine::Ui::Text* priceText);
    void UpdateInitPrice();
    void SetPrice();
    void DestroyDialog();
    void EnterToScreen();
    void OnActionClick();
    void OnCloseClick();
    std::string CurrencyIcon(SkipCurrency currency) const;
    float SkipRate() const;

    Engine::Ref<Building> _building;
    bool _canUpdate = false;
    SkipCurrency _currentSkipCurrency = SkipCurrency::Money;
    int32_t _price = 0;
    float _previousCameraZoom = 0.0f;
    ::BuildingName _buildingNameShown = ::BuildingName::Base;
    std::map<::BuildingName, std::string> _buildingName;
    std::map<::BuildingName, std::string> _buildingDescription;
    bool _isExiting = false;
    bool _cameraFrozen = false;
};
} // namespace PlayerMainLocation::Buildings
