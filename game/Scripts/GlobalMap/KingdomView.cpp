/*
 * Draws a kingdom's land as captured or not and brings its cities in one after another. Setup has
 * to come first, because it hands over the scene parts and records the generator's full size.
 * SetLandView then takes one of three paths: not captured, captured with a growing mask, or
 * captured at once. SetCitiesAppearing sorts the cities into a shared record that AppearNext
 * walks, each city's completion starting the next, and the last one leads to Announce, which
 * broadcasts that the kingdom has appeared.
 */
#include "Scripts/GlobalMap/KingdomView.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Preferences.h"
#include "Engine/Scene.h"
#include "Engine/SpriteMask.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/EnvironmentItemConverter.h"
#include "Scripts/GlobalMap/GeneratorGlobalMap.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/ICityNodeView.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace GlobalMap
{
namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTutorial::TutorialController;
using GameTutorial::TutorialStepName;

const Setups::GlobalMapSceneConfig& Config() { return GlobalMapServices::SceneConfig(); }
} // namespace

// State of one appearing run. The completion callbacks share its ownership, so it lives until the
// last of them is released, while the cities are held by reference and may vanish during the run.
struct KingdomView::Appearing
{
    std::vector<Engine::Ref<CityNode>> order;
    bool isFirstTime = true;
    std::function<void(CityNode&)> preOpenedCallback;
    std::function<void()> callback;
};

void KingdomView::Setup(const Parts& parts)
{
    _capturedLandPiece = parts.capturedLandPiece;
    _darkGround = parts.darkGround;
    _border = parts.border;
    // Cleared first, so that a second Setup replaces the items instead of adding to them.
    _capturedItems.clear();
    for (auto* item : parts.capturedItems)
        _capturedItems.emplace_back(item);
    _onCaptureVfx = parts.onCaptureVfx;
    _fxBat = parts.fxBat;
    _fxGhost = parts.fxGhost;
    _isFirstGround = parts.isFirstGround;
    _gen = parts.gen;
    // Read here, before SetLandView can shrink the generator for its entrance; a later reading
    // could take a half-grown size for the full one.
    if (auto* gen = _gen.Get())
        _genScale = gen->transform().localScale();
    _startScaleSizeX = parts.startScaleSizeX;
}

void KingdomView::OnBegin()
{
    // The small starting size from which an animated capture grows the mask. The instant path sets
    // the full size itself.
    if (auto* mask = _capturedLandPiece.Get())
        mask->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
}

void KingdomView::OnDestroy()
{
    // Stops a running reveal from driving the mask's transform further. The kill handler set in
    // SetLandView then answers a caller that is still waiting.
    if (auto* mask = _capturedLandPiece.Get())
        Engine::Tweens::Kill(mask->transform());
}

void KingdomView::SetCapturedItems(bool converted)
{
    for (const auto& item : _capturedItems)
        if (auto* converter = item.Get())
            converter->SetView(converted, true);
}

void KingdomView::SetLandView(bool isCaptured, bool animated, std::function<void()> callback)
{
    _isAnimationCallbackTriggered = false;
    const auto& config = Config();
    if (!isCaptured)
    {
        if (auto* border = _border.Get())
            border->SetColor(config._defaultKingdomsBorderColor);
        SetCapturedItems(false);
        if (callback)
            callback();
        return;
    }
    if (animated)
    {
        if (auto* dark = _darkGround.Get())
        {
            // The dark ground is drawn only where the mask covers it, so it is uncovered as the
            // mask grows.
            dark->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            dark->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
            dark->gameObject().SetActive(true);
        }
        if (auto* border = _border.Get())
            border->SetSortingOrder(12);
        GlobalMapServices::PlaySound(transform(), SoundType::LAND_CAPTURED, 0.8f, 0.8f);
        Engine::SpriteMask* mask = _capturedLandPiece.Get();
        Engine::Ref<KingdomView> self(this);
        // Shared, because the completion and kill handlers each hold a copy of runCallback and
        // must see the same function being used up.
        auto once = std::make_shared<std::function<void()>>(std::move(callback));
        // Completion and kill both end here. While the view lives, its flag stops the second call;
        // once the view is gone, the emptied function does.
        auto runCallback = [self, once] {
            KingdomView* view = self.Get();
            if (view && view->_isAnimationCallbackTriggered)
                return;
            if (view)
                view->_isAnimationCallbackTriggered = true;
            // Taken out and emptied before the call, so the callback cannot be entered again
            // through the other handler.
            auto fn = std::move(*once);
            *once = nullptr;
            if (fn)
                fn();
        };
        // With no mask there is no tween to wait for, so the caller is answered at once.
        if (!mask)
        {
            runCallback();
            return;
        }
        // An earlier tween on this transform would compete with the new one for the same scale.
        Engine::Tweens::Kill(mask->transform());
        const float s = _startScaleSizeX;
        // With a delay of 0.3 and a length of 1.0, the reveal ends at about 1.3 after the call.
        // InCirc starts slowly and speeds up towards the end.
        Engine::Tweens::Scale(mask->transform(), {s, s, s}, 1.0f)
            .SetEase(Engine::Ease::InCirc)
            .SetDelay(0.3f)
            .OnComplete([self, runCallback] {
                // The effect, the captured border colour and the converted items wait for the
                // fully grown mask. A kill skips them and only reports.
                if (KingdomView* view = self.Get())
                {
                    if (auto* vfx = view->_onCaptureVfx.Get())
                    {
                        vfx->gameObject().SetActive(true);
                        vfx->Play();
                    }
                    if (auto* border = view->_border.Get())
                        border->SetColor(Config()._capturedKingdomsBorderColor);
                    view->SetCapturedItems(true);
                }
                runCallback();
            })
            .OnKill([runCallback] {
                // A kill before the end still reports, once; what the callback throws here is dropped.
                try
                {
                    runCallback();
                }
                catch (...)
                {
                }
            });
        return;
    }
    // The instant path shows the whole dark ground, so the mask must not clip it.
    if (auto* dark = _darkGround.Get())
    {
        dark->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        dark->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
        dark->gameObject().SetActive(true);
    }
    if (auto* border = _border.Get())
        border->SetSortingOrder(12);
    for (auto* fx : {_fxBat.Get(), _fxGhost.Get()})
        if (fx)
        {
            fx->gameObject().SetActive(true);
            fx->Play();
        }
    if (_isFirstGround)
        if (auto* gen = _gen.Get())
        {
            gen->gameObject().SetActive(true);
            // The entrance plays while the stored value is 0. It is set to 1 as soon as the tween
            // starts, so later calls only activate the generator.
            if (Engine::Preferences::GetInt(_firstShowGenInGlobalMap) == 0)
            {
                // Starts at half of the size recorded in Setup: a recorded scale of 2 begins at 1
                // and springs back to 2.
                gen->transform().SetLocalScale(_genScale * 0.5f);
                Engine::Tweens::Scale(gen->transform(), _genScale, 1.0f).SetEase(Engine::Ease::OutElastic);
                GlobalMapServices::PlaySound(transform(), SoundType::CREATE_BUILD, 0.8f, 1.0f);
                Engine::Preferences::SetInt(_firstShowGenInGlobalMap, 1);
            }
        }
    if (auto* mask = _capturedLandPiece.Get())
        mask->transform().SetLocalScale({_startScaleSizeX, _startScaleSizeX, _startScaleSizeX});
    if (auto* border = _border.Get())
        border->SetColor(config._capturedKingdomsBorderColor);
    SetCapturedItems(true);
    if (callback)
        callback();
}

// Cities come in as pre-opened first, then ordinary, then bosses, keeping list order within each
// group. An ordinary A, a boss B and a pre-opened C appear as C, A, B. A pre-opened boss belongs
// to the first group, and null entries are skipped.
void KingdomView::SetCitiesAppearing(const std::vector<CityNode*>& cities, bool isFirstTime,
                                     std::function<void(CityNode&)> preOpenedCallback, std::function<void()> callback)
{
    auto appearing = std::make_shared<Appearing>();
    appearing->isFirstTime = isFirstTime;
    appearing->preOpenedCallback = std::move(preOpenedCallback);
    appearing->callback = std::move(callback);
    // A city without a bound record counts as ordinary.
    auto isBoss = [](const CityNode* city) { return city->RelatedCity && city->RelatedCity->IsBossLevel(); };
    for (auto* city : cities)
        if (city && city->PreOpened())
            appearing->order.emplace_back(city);
    for (auto* city : cities)
        if (city && !city->PreOpened() && !isBoss(city))
            appearing->order.emplace_back(city);
    for (auto* city : cities)
        if (city && !city->PreOpened() && isBoss(city))
            appearing->order.emplace_back(city);
    // With no city to show, only the final callback runs and nothing is broadcast. AppearNext
    // relies on this return, since it indexes the list without checking.
    if (appearing->order.empty())
    {
        if (appearing->callback)
            appearing->callback();
        return;
    }
    AppearNext(appearing, 0);
}

void KingdomView::AppearNext(const std::shared_ptr<Appearing>& appearing, size_t index)
{
    CityNode* city = appearing->order[index].Get();
    Engine::Ref<KingdomView> self(this);
    // Holds the record strongly but the view by reference, so a view destroyed midway does not
    // start another city.
    auto completed = [self, appearing, index] {
        CityNode* node = appearing->order[index].Get();
        // With three cities, index 2 is the last, as 2 + 1 >= 3.
        const bool last = index + 1 >= appearing->order.size();
        if (!last)
        {
            // The next city starts before this one's pre-opened callback runs, so that callback
            // does not hold up the chain.
            if (KingdomView* view = self.Get())
                view->AppearNext(appearing, index + 1);
            if (node && node->PreOpened() && appearing->preOpenedCallback)
                appearing->preOpenedCallback(*node);
            return;
        }
        // At the end the order is fixed: the final callback, then the last city's pre-opened
        // callback, then the broadcast.
        if (appearing->callback)
            appearing->callback();
        if (node && node->PreOpened() && appearing->preOpenedCallback)
            appearing->preOpenedCallback(*node);
        Announce(appearing->order);
    };
    ICityNodeView* view = city ? city->CityLevelView() : nullptr;
    // A city that is gone or has no view counts as done at once; otherwise the chain would stop at
    // it.
    if (view)
        view->Appear(appearing->isFirstTime, completed);
    else
        completed();
}

// Picks one of three broadcasts. The passive income step is checked before the first-city step, so
// it wins when both are still open.
void KingdomView::Announce(const std::vector<Engine::Ref<CityNode>>& order)
{
    const auto& current = Utils::CitiesUtils::CurrentCity();
    if (current && current->IsBossLevel() && !TutorialController::IsStepCompleted(TutorialStepName::GET_PASSIVE_INCOME))
    {
        Engine::GameObject* income = nullptr;
        if (auto* scene = Engine::Scenes().activeScene())
            for (auto& root : scene->rootObjects())
                if ((income = root->Find("PassiveIncomeView")))
                    break;
        Bundle bundle;
        bundle.Set(BundleKeys::PASSIVE_INCOME_BUTTON, Engine::Ref<Engine::GameObject>(income));
        Messenger::Broadcast(MessengerKeys::KINGDOM_APPEARED, bundle);
        return;
    }
    if (TutorialController::IsStepCompleted(TutorialStepName::KINGDOMS_PRESS_FIRST_CITY))
    {
        Messenger::Broadcast(MessengerKeys::KINGDOM_APPEARED);
        return;
    }
    // The front of the list is a pre-opened city whenever there is one, because of the sorting in
    // SetCitiesAppearing.
    CityNode* first = order.empty() ? nullptr : order.front().Get();
    if (!first)
        return;
    // Created before the broadcast, so that listeners can already find the targets.
    first->SetTutorialPoints();
    Bundle bundle;
    bundle.Set(BundleKeys::KINGDOMS_CITY, Engine::Ref<Engine::GameObject>(&first->gameObject()));
    Messenger::Broadcast(MessengerKeys::KINGDOM_APPEARED, bundle);
}
} // namespace GlobalMap
