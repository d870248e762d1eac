/*
 * Runs the dialog that starts a building's next step or pays to finish a running one. Init fills
 * in the texts and prices from the Building, OnBegin freezes the camera and wires the buttons, and
 * OnUpdate keeps the skip price in step with the countdown. A successful action changes the
 * building's state and leaves through ExitFromScreen, as the close buttons do. That releases the
 * camera, zooms it back and destroys the dialog when the zoom completes. _isExiting bars further
 * input from then on.
 */
#include "Scripts/PlayerMainLocation/DialogBuildLevel.h"

#include <cmath>
#include <memory>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/CameraPack/Commands/ZoomTransparentCommand.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/PlayerMainLocation/Building.h"
#include "Scripts/PlayerMainLocation/BuildingDialogLocalization.h"
#include "Scripts/PlayerMainLocation/BuildingTimer.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace PlayerMainLocation::Buildings
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourcesUtils;

namespace
{
// OnCreate fills the name and description maps from this list, so a new building must be added
// here as well or its texts are never translated.
constexpr ::BuildingName AllNames[] = {::BuildingName::Base,
                                       ::BuildingName::BuildingUpdateCharacter,
                                       ::BuildingName::BuildingSkillBranches,
                                       ::BuildingName::BuildingBoosters,
                                       ::BuildingName::BuildingSeasons,
                                       ::BuildingName::BuildingHallofFame};
} // namespace

// Relies on the messenger keys lying in pairs, opened then closed, in the order of the building
// values and starting at the generator's. Index 2 gives the first key plus 4 when opened and plus
// 5 when closed. A value outside 0 to 5 uses the generator's pair.
MessengerKeys DialogBuildLevel::RelatedMessengerKey(::BuildingName name, bool isOpened)
{
    int32_t index = static_cast<int32_t>(name);
    if (index < 0 || index > 5)
        index = 0;
    const int32_t opened =
        static_cast<int32_t>(MessengerKeys::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED) + 2 * index;
    return static_cast<MessengerKeys>(isOpened ? opened : opened + 1);
}

// Falls back to the name given to Init when the building is gone, so the closing message still
// matches the dialog that was shown.
MessengerKeys DialogBuildLevel::GetRelatedMessengerKeys(bool isOpened) const
{
    const Building* building = _building.Get();
    return RelatedMessengerKey(building ? building->BuildingName : _buildingNameShown, isOpened);
}

double DialogBuildLevel::Balance(SkipCurrency currency)
{
    switch (currency)
    {
    case SkipCurrency::Dreams:
        return ResourcesUtils::GetDreams();
    case SkipCurrency::Stars:
        return ResourcesUtils::GetStars();
    default:
        return ResourcesUtils::GetMoney();
    }
}

// Checks before it spends: a negative price or a balance below the price returns false and leaves
// the balance untouched. A price of 0 passes with an empty balance, which lets a finished
// countdown be completed for nothing.
bool DialogBuildLevel::TrySpendResource(SkipCurrency currency, int32_t price)
{
    if (price < 0 || Balance(currency) < static_cast<double>(price))
        return false;
    switch (currency)
    {
    case SkipCurrency::Dreams:
        ResourcesUtils::SpendDreams(price);
        break;
    case SkipCurrency::Stars:
        ResourcesUtils::SpendStars(price);
        break;
    default:
        ResourcesUtils::DecreaseMoney(price, true);
        break;
    }
    return true;
}

// The rate is the number of seconds one unit of currency buys, and a started unit is charged in
// full: 95 seconds at a rate of 30 give 3.17, rounded up to 4.
int32_t DialogBuildLevel::SkipPrice(float secondsLeft, float rate)
{
    // Written as a negation so that a NaN rate is caught along with zero and negative ones, before
    // the division.
    if (!(rate > 0.0f))
        return 0;
    const float price = std::ceil(secondsLeft / rate);
    // A timer past its end would otherwise pay the player for finishing.
    return price > 0.0f ? static_cast<int32_t>(price) : 0;
}

void DialogBuildLevel::OnCreate()
{
    Dialog::OnCreate();
    for (::BuildingName name : AllNames)
    {
        _buildingName[name] = Engine::Localization::Translate(BuildingDialogLocalization::NameTerm(name));
        _buildingDescription[name] = Engine::Localization::Translate(BuildingDialogLocalization::DescriptionTerm(name));
    }
}

void DialogBuildLevel::OnEnable() { EnterToScreen(); }

// Starts from the lower position and slides to the centre. The opened message goes out only when
// the slide has ended, so its listeners find the button at its final place.
void DialogBuildLevel::EnterToScreen()
{
    Engine::Ui::RectTransform* child = _child.Get();
    if (!child)
        return;
    if (auto* down = _downPosition.Get())
        child->SetAnchoredPosition(down->anchoredPosition());
    const float centreY = _centerPosition.Get() ? _centerPosition->anchoredPosition().y : 0.0f;
    Engine::Ref<DialogBuildLevel> self(this);
    Engine::Tweens::AnchorPosY(*child, centreY, SlideDuration).OnComplete([self] {
        DialogBuildLevel* dialog = self.Get();
        // A dialog closed during the slide has already sent its closed message; an opened one must
        // not follow it.
        if (!dialog || dialog->_isExiting)
            return;
        Bundle bundle;
        // Hands listeners the action button's object, or an empty reference when the dialog has no
        // such button.
        bundle.Set(BundleKeys::PLAYER_BASE_BUILDING_DIALOG_BUY_BUTTON,
                   Engine::Ref<Engine::GameObject>(dialog->_update.Get() ? &dialog->_update->gameObject() : nullptr));
        Messenger::Broadcast(dialog->GetRelatedMessengerKeys(true), bundle);
    });
}

// Must run after OnCreate, which translates the texts used here, and before OnBegin, which reads
// _canUpdate and the building to decide whether the action button is shown.
void DialogBuildLevel::Init(::BuildingName name, int64_t level, Building& building, bool canUpdate,
                            float prevCameraZoom)
{
    _canUpdate = canUpdate;
    _building = &building;
    _previousCameraZoom = prevCameraZoom;
    _buildingNameShown = name;
    if (auto* text = _name.Get())
        text->SetText(_buildingName[name]);
    if (auto* text = _description.Get())
        text->SetText(_buildingDescription[name]);
    // The level panel appears from level 2 on; at 0 or 1 it stays hidden.
    if (auto* panel = _panelLevelBuilding.Get())
        panel->SetActive(level >= 2);
    if (auto* text = _level.Get())
        text->SetText(std::to_string(level));
    UpdateInitPrice();
}

// Chooses price, currency, caption and panel from the building's state. The record at the current
// level describes the step to the next one, so at the top level there is none.
void DialogBuildLevel::UpdateInitPrice()
{
    Building* building = _building.Get();
    if (!building)
        return;
    const int64_t level = building->GetLevelBuilding();
    const Setups::BuildingLevel* step = building->LevelRecord(level);
    // Both panels are hidden first; SetParametersPlaceBuilding shows again just those the step
    // needs.
    if (auto* panel = _panelBuildPrice.Get())
        panel->SetActive(false);
    if (auto* panel = _panelNecessaryPrice.Get())
        panel->SetActive(false);
    if (!step)
    {
        // The top level: name, description and level only.
        _price = 0;
        return;
    }
    _price = step->Price;
    auto setCaption = [this](const char* term) {
        if (auto* caption = _textButton.Get())
            caption->SetText(Engine::Localization::Translate(term));
    };
    switch (building->CurrentBuildingState())
    {
    case BuildingState::PlaceToBuild:
    case BuildingState::Build:
        setCaption(BuildingDialogLocalization::BUILD_HOUSE);
        if (auto* text = _needBuildindToUpdate.Get())
            text->SetText(_buildingName[step->NecessaryToUpdate.BuildingName]);
        // Building is paid in the step's own currency, while skipping a construction uses the one
        // from the configuration. OnActionClick later spends whichever was kept here.
        _currentSkipCurrency = step->CurrentBuyCurrency;
        SetParametersPlaceBuilding(_currentSkipCurrency, _currencyPlace.Get(), _panelBuildPrice.Get(),
                                   _priceToPlace.Get());
        break;
    case BuildingState::UpdateBuild:
        setCaption(BuildingDialogLocalization::SPEED_UP_HOUSE);
        if (BuildingTimer* own = _buildingTimer.Get())
        {
            const BuildingTimer* running = building->Timer();
            // Sharing the building's key makes this timer continue the stored start: a step of 600
            // seconds begun 100 seconds ago shows 500 left. The empty callback keeps this copy to
            // display only, so reaching zero here does not complete the construction.
            own->Init(running ? running->TimerConfig() : building->GetTimeConfig(),
                      running ? running->Key() : building->KEY_TIME_TO_UPDATE_BUILD(), {});
        }
        _currentSkipCurrency = building->Config ? building->Config->CurrentSkipCurrency : SkipCurrency::Money;
        SetPrice();
        SetParametersPlaceBuilding(_currentSkipCurrency, _currencyUpdateBuild.Get(),
                                   _buildingTimer.Get() ? &_buildingTimer->gameObject() : nullptr, nullptr);
        break;
    case BuildingState::OldBuild:
        setCaption(BuildingDialogLocalization::BUILD_HOUSE);
        break;
    }
}

// Last step for both the build price and the skip price; _price must be set before the call. A
// null priceText, as passed for a running construction, leaves out the price label and the check
// of the required building.
void DialogBuildLevel::SetParametersPlaceBuilding(SkipCurrency currency, Engine::Ui::Image* image,
                                                  Engine::GameObject* panel, Engine::Ui::Text* priceText)
{
    Building* building = _building.Get();
    if (image)
        image->SetSprite(CurrencyIcon(currency));
    const bool inConstruction = building && building->CurrentBuildingState() == BuildingState::UpdateBuild;
    const bool affordable = Balance(currency) >= static_cast<double>(_price);
    if (auto* mark = _checkNecessaryPrice.Get())
        mark->SetSprite(affordable ? _goodCheck : _badCheck);
    // During a construction the button stays usable even if the skip is too dear now, because the
    // price falls with the time left and OnActionClick checks the balance again.
    if (!affordable && !inConstruction)
        if (auto* button = _update.Get())
            button->SetInteractable(false);
    if (priceText && building)
    {
        priceText->SetText(std::to_string(_price));
        const Setups::BuildingLevel* step = building->LevelRecord(building->GetLevelBuilding());
        // A required level of 0 means that the step depends on no other building, and the
        // requirement panel stays hidden.
        if (step && step->NecessaryToUpdate.LevelBuilding > 0)
        {
            if (auto* requirement = _panelNecessaryPrice.Get())
                requirement->SetActive(true);
            const int32_t required =
                building->Config ? building->Config->GetNumberBuilding(step->NecessaryToUpdate.BuildingName) : 0;
            // Reads the other building's level straight from the saved data, under the level
            // prefix plus its number, so that building need not be at hand. Without a game state
            // the level counts as 0 and the requirement is not met.
            const int64_t requiredLevel =
                Core::HasState() ? Core::State().data.GetLong(Building::LevelKeyPrefix + std::to_string(required)) : 0;
            const bool met = requiredLevel >= step->NecessaryToUpdate.LevelBuilding;
            // The button is only ever disabled in this method, so failing either the price or the
            // requirement is enough: with level 3 required and 2 stored it stays off however high
            // the balance is.
            if (!met)
                if (auto* button = _update.Get())
                    button->SetInteractable(false);
            if (auto* mark = _checkNecessaryBuilding.Get())
                mark->SetSprite(met ? _goodCheck : _badCheck);
        }
    }
    if (panel)
        panel->SetActive(true);
}

std::string DialogBuildLevel::CurrencyIcon(SkipCurrency currency) const
{
    switch (currency)
    {
    case SkipCurrency::Dreams:
        return _dreams;
    case SkipCurrency::Stars:
        return _stars;
    default:
        return _money;
    }
}

// Seconds per unit of the configured skip currency, for SkipPrice. Without a building or
// configuration it is 1, so each second left costs one unit.
float DialogBuildLevel::SkipRate() const
{
    const Building* building = _building.Get();
    if (!building || !building->Config)
        return 1.0f;
    switch (building->Config->CurrentSkipCurrency)
    {
    case SkipCurrency::Dreams:
        return building->Config->DreamsRate;
    case SkipCurrency::Stars:
        return building->Config->StarsRate;
    default:
        return building->Config->MoneyRate;
    }
}

// Recomputes the price from the dialog's own timer. The result goes to _price as well as to the
// label, so the amount shown is the amount later charged.
void DialogBuildLevel::SetPrice()
{
    const BuildingTimer* timer = _buildingTimer.Get();
    _price = SkipPrice(timer ? timer->TimeLeft() : 0.0f, SkipRate());
    if (auto* text = _priceToSkip.Get())
        text->SetText(std::to_string(_price));
}

void DialogBuildLevel::OnBegin()
{
    Core::Context::TransparentCameraProvider().ManualFreezeCamera(true);
    // Remembered so that OnDestroy can release the camera if the dialog ends without
    // ExitFromScreen.
    _cameraFrozen = true;
    // The listeners hold a Ref and look the dialog up on each click, so a click arriving after its
    // end does nothing.
    Engine::Ref<DialogBuildLevel> self(this);
    auto close = [self] {
        if (DialogBuildLevel* dialog = self.Get())
            dialog->OnCloseClick();
    };
    if (auto* button = _closeButtonDialog.Get())
        button->onClick.AddListener(close);
    if (auto* button = _closeAreaDialog.Get())
        button->onClick.AddListener(close);
    if (auto* button = _update.Get())
    {
        button->onClick.AddListener([self] {
            if (DialogBuildLevel* dialog = self.Get())
                dialog->OnActionClick();
        });
        const Building* building = _building.Get();
        // With three level records, level 3 is the top and the button is hidden; a missing
        // building is treated the same way.
        const bool atTop = !building || building->GetLevelBuilding() >= building->LevelCount();
        button->gameObject().SetActive(_canUpdate && !atTop);
    }
}

// Only a running construction has a price that changes by itself; the build price stays as Init
// set it.
void DialogBuildLevel::OnUpdate()
{
    if (_isExiting)
        return;
    const Building* building = _building.Get();
    if (building && building->CurrentBuildingState() == BuildingState::UpdateBuild)
        SetPrice();
}

// Closing works without a building too; only the sound needs its transform.
void DialogBuildLevel::OnCloseClick()
{
    if (_isExiting)
        return;
    if (Building* building = _building.Get())
        GlobalMap::GlobalMapServices::PlaySound(building->transform(), SoundType::TAP_SIMPLE);
    ExitFromScreen();
}

// A refused payment returns early and leaves the dialog open with the building unchanged. The exit
// at the end is reached only when the state was changed.
void DialogBuildLevel::OnActionClick()
{
    if (_isExiting)
        return;
    Building* building = _building.Get();
    if (!building)
        return;
    GlobalMap::GlobalMapServices::PlaySound(building->transform(), SoundType::BTN_SPOOKY_PARTY_CLICK);
    switch (building->CurrentBuildingState())
    {
    case BuildingState::PlaceToBuild:
    case BuildingState::Build:
        // The balance may have changed since the dialog opened: the construction starts only once paid.
        if (!building->LevelRecord(building->GetLevelBuilding()) || !TrySpendResource(_currentSkipCurrency, _price))
            return;
        building->SetBuildingState(BuildingState::UpdateBuild);
        break;
    case BuildingState::UpdateBuild:
        // Priced again at the moment of the click, so the player pays for the time left now and
        // not for the value of the last frame.
        SetPrice();
        if (!TrySpendResource(_currentSkipCurrency, _price))
            return;
        if (auto* menu = Switcher::Instance())
            menu->UpdateNotifiers();
        // The level goes up before the state turns to Build, so the model shown by the state
        // change belongs to the new level.
        building->BuildingLevelUpdate();
        building->SetBuildingState(BuildingState::Build);
        GlobalMap::GlobalMapServices::PlaySound(building->transform(), SoundType::CREATE_BUILD, 0.8f);
        break;
    case BuildingState::OldBuild:
        building->SetBuildingState(BuildingState::UpdateBuild);
        break;
    }
    ExitFromScreen();
}

// Shared by closing and by a successful action. The dialog outlives this call: it slides down
// while the camera zooms back, and the zoom's completion destroys it.
void DialogBuildLevel::ExitFromScreen()
{
    if (_isExiting)
        return;
    // Set before anything else, so a second click, a price update or the end of the opening slide
    // finds the dialog already leaving.
    _isExiting = true;
    for (auto* button : {_update.Get(), _closeButtonDialog.Get(), _closeAreaDialog.Get()})
        if (button)
            button->SetInteractable(false);
    Messenger::Broadcast(GetRelatedMessengerKeys(false));
    TransparentCameraProvider& provider = Core::Context::TransparentCameraProvider();
    // The camera is released before the zoom is queued, and clearing the flag tells OnDestroy that
    // nothing is left to undo.
    provider.ManualFreezeCamera(false);
    _cameraFrozen = false;
    auto zoom = std::make_shared<CameraPack::Commands::ZoomTransparentCommand>();
    // Returns to the zoom that Init was given, the one from before the dialog opened.
    zoom->TargetZoom = _previousCameraZoom;
    zoom->Duration = ZoomBackDuration;
    zoom->Ease = Engine::Ease::OutQuad;
    Engine::Ref<DialogBuildLevel> self(this);
    zoom->CompleteCallback = [self] {
        // Stands outside the check of the dialog, so the camera is released even if the dialog is
        // gone by then.
        Core::Context::TransparentCameraProvider().ManualFreezeCamera(false);
        if (DialogBuildLevel* dialog = self.Get())
            dialog->DestroyDialog();
    };
    auto sequence = std::make_shared<CameraPack::Commands::TransparentCommandsSequence>();
    sequence->Commands = {zoom};
    if (provider.CameraHandler.Camera())
        provider.AppendCommandSequence(sequence);
    else
        // Without a camera the zoom never runs: go at once rather than stay dead on screen.
        DestroyDialog();
    if (auto* child = _child.Get())
    {
        const float downY = _downPosition.Get() ? _downPosition->anchoredPosition().y : 0.0f;
        Engine::Tweens::AnchorPosY(*child, downY, SlideDuration);
    }
}

void DialogBuildLevel::DestroyDialog() { Engine::Destroy(&gameObject()); }

// After a normal exit _cameraFrozen is already false and this does nothing.
void DialogBuildLevel::OnDestroy()
{
    // A dialog that dies with its scene must not leave the next camera frozen.
    if (_cameraFrozen)
        Core::Context::TransparentCameraProvider().ManualFreezeCamera(false);
}
} // namespace PlayerMainLocation::Buildings
