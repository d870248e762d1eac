#include "Scripts/Dialogs/NextLvlDialog.h"

#include <cstdio>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameInputController.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

std::string NextLvlDialog::FormatDestroyTime(int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    if (seconds > 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

void NextLvlDialog::OnCreate()
{
    CloseableDialog::OnCreate();
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            sounds->SetupAudioSource(transform(), SoundType::LEVEL_COMPLETE_SHOW_POPUP);

    _destroyTime = Utils::CitiesUtils::GetTimeDestroyCurrentCity();
    _stars = GameBalance::GetCountStarsForDestroyingCity(_destroyTime);
    _levelMoney = GameBalance::GetMoneyForDestroyingCity();

    auto setText = [this](std::string_view widget, const std::string& text) {
        if (auto* object = gameObject().Find(widget))
            if (auto* label = object->GetComponent<Engine::Ui::Text>())
                label->SetText(text);
    };
    setText(DialogWidgets::Title, Utils::CitiesUtils::IsMainHouseOnCity() ? "BOSS" : "UI_LEVEL");
    setText(DialogWidgets::Message,
            FormatDestroyTime(_destroyTime) + "   " + std::string(static_cast<size_t>(_stars), '*'));
    setText(DialogWidgets::Value, "+" + std::to_string(static_cast<long long>(_levelMoney)));
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
}

void NextLvlDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &NextLvlDialog::OnGoToMapButtonClick});
}

void NextLvlDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.RemoveListener({this, &NextLvlDialog::OnGoToMapButtonClick});
}

void NextLvlDialog::OnGoToMapButtonClick()
{
    if (_goingToMap)
        return;
    _goingToMap = true;

    Utils::ResourcesUtils::AddMoney(_levelMoney, AnalyticParams::claim, "level_complete", true, true, true);

    const auto& city = Utils::CitiesUtils::CurrentCity();
    bool isFirstTime = false;
    if (city)
    {
        const int64_t saved = Utils::CitiesUtils::GetTimeDestroyingCity(city->ParentKingdomId(), city->Id());
        isFirstTime = saved == 0;
        if (saved == 0 || _destroyTime < saved)
            Utils::CitiesUtils::SaveCityTimer(city->ParentKingdomId(), city->Id(), _destroyTime);
        city->RatingStars = std::max(city->RatingStars, _stars);
        Utils::GlobalMapUtils::OnCurrentLevelComplete(isFirstTime);
        if (isFirstTime)
            Utils::CitiesUtils::IncreaseCountDestroyedCity();
    }
    Utils::CitiesUtils::ClearBuildingsStates();
    if (auto* nightClock = TimesOfDayController::Instance())
        nightClock->Clear();
    if (auto* input = Core::Context::GameInputController())
        input->SetInputEnabled(false);
    StartRoutine(LeaveForTheMap(isFirstTime));
}

Engine::Routine NextLvlDialog::LeaveForTheMap(bool isFirstTime)
{
    co_await Engine::WaitRealSeconds{2.5f};
    if (auto* input = Core::Context::GameInputController())
        input->SetInputEnabled(true);
    auto leave = [] {
        if (auto* controller = SceneController::instance.Get())
            controller->ShowLoading();
        Utils::ResourcesUtils::SaveMoneyData();
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
    };
    if (auto* controller = SceneController::instance.Get())
        controller->ShowComicsAndGetCreatureIfNeed(leave, isFirstTime);
    else
        leave();
}
} // namespace Dialogs
