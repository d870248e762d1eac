/*
 * Shows one city of the global map according to the state of its node and turns a tap on it into a
 * level click. Setup hands over the scene parts and has to come before the other calls; UpdateView
 * then picks grounds, dome, fog, stars and house sprite for the state. Appear plays the entrance
 * and reports its end through a callback. The tap, the opening and the entrance all punch the
 * scale of the same transform, so killing that transform's tweens affects whichever is running.
 */
#include "Scripts/GlobalMap/CityLevelView.h"

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GlobalMap/Fog.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/GlobalMap/ProtectiveDome.h"
#include "Scripts/ProgressMap/MapLevelStar.h"

namespace GlobalMap
{
void CityLevelView::Setup(const Parts& parts)
{
    _cityNode = parts.cityNode;
    _rateStars.clear();
    for (auto* star : parts.rateStars)
        _rateStars.emplace_back(star);
    _starsParent = parts.starsParent;
    _houseIcon = parts.houseIcon;
    _defaultGround = parts.defaultGround;
    _capturedGround = parts.capturedGround;
    _protectiveDome = parts.protectiveDome;
    _fogCover = parts.fogCover;
    _defaultHouseSprite = parts.defaultHouseSprite;
    _capturedHouseSprite = parts.capturedHouseSprite;
    _touchCollider = parts.touchCollider;
    // Recorded here because UpdateView later sets this ground's scale to zero and grows it back to
    // the recorded value.
    if (auto* ground = _capturedGround.Get())
        _capturedGroundScale = ground->transform().localScale();
}

// A missing part is skipped, so a view may be set up without some of them.
void CityLevelView::SetShown(Engine::Behaviour* component, bool shown)
{
    if (component)
        component->gameObject().SetActive(shown);
}

void CityLevelView::SetShown(Engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Only the first {0} is replaced: "Open {0} first" with "Hall" gives "Open Hall first". A text
// without the placeholder comes back unchanged.
std::string CityLevelView::GetSafeTermTranslation(const std::string& localizeKey, const std::string& substring)
{
    std::string text = GlobalMapServices::Translate(localizeKey);
    const auto at = text.find("{0}");
    if (text.empty() || at == std::string::npos)
        return text;
    return text.replace(at, 3, substring);
}

void CityLevelView::OnPointerClick(Engine::PointerEventData&)
{
    // A tap that belongs to dragging the camera must not open a level.
    if (TransparentCamera::IsManualMoving())
        return;
    GlobalMap::CityNode* node = _cityNode.Get();
    // The sound comes before the state check, so a locked city still answers the tap with it.
    GlobalMapServices::PlaySound(transform(), SoundType::TAP_SIMPLE);
    if (!node || node->CurrentState() == NodeState::LOCKED)
        return;
    // The check applies to boss cities that are opened but not yet completed. Until the stored
    // value is above 0, the tap ends in a message and no attack starts.
    if (node->CurrentState() == NodeState::OPENED && node->RelatedCity && node->RelatedCity->IsBossLevel())
    {
        if (Core::State().data.GetLong(HallOfFameBuiltKey) <= 0)
        {
            GlobalMapServices::ShowLockedMessage(
                GlobalMapServices::Translate(ClosedTerm),
                GetSafeTermTranslation(OpenXCityTerm, GlobalMapServices::Translate(HallOfFameTerm)));
            return;
        }
    }
    // A new tap during the punch kills it, so only the last tap starts the attack.
    Engine::Tweens::Kill(transform());
    // Read after the kill, whose handler puts the scale back; otherwise a quick second tap would
    // take a half-punched scale for the normal one.
    const Engine::Vector3 scale = transform().localScale();
    Engine::Ref<CityLevelView> self(this);
    Engine::Tweens::PunchScale(transform(), {-0.1f, -0.1f, -0.1f}, 0.2f, 2, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self] {
            if (CityLevelView* view = self.Get())
                if (GlobalMapScene* scene = GlobalMapScene::Instance())
                    scene->OnLevelClick(*view);
        })
        .OnKill([self, scale] {
            if (CityLevelView* view = self.Get())
                view->transform().SetLocalScale(scale);
        });
}

void CityLevelView::UpdateView(bool firstTimeState)
{
    GlobalMap::CityNode* node = _cityNode.Get();
    // Everything that depends on the state is hidden first, so each case below only switches on
    // what it needs and nothing is left over from the previous state.
    SetShown(_capturedGround.Get(), false);
    SetShown(_defaultGround.Get(), false);
    SetShown(_protectiveDome.Get(), false);
    SetShown(_starsParent.Get(), false);
    // A view without a node is drawn as locked.
    const NodeState state = node ? node->CurrentState() : NodeState::LOCKED;
    switch (state)
    {
    case NodeState::COMPLETED:
        gameObject().SetActive(true);
        if (auto* ground = _capturedGround.Get())
        {
            ground->gameObject().SetActive(true);
            if (firstTimeState)
            {
                // The captured ground grows from nothing to its recorded scale on the first
                // showing; later calls leave the scale alone.
                ground->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
                Engine::Tweens::Scale(ground->transform(), _capturedGroundScale, 2.0f).SetEase(Engine::Ease::OutQuad);
            }
        }
        if (auto* icon = _houseIcon.Get())
            icon->SetSprite(_capturedHouseSprite);
        SetShown(_starsParent.Get(), true);
        SetShown(_fogCover.Get(), false);
        FocusCity();
        break;
    case NodeState::OPENED:
        gameObject().SetActive(true);
        if (firstTimeState)
        {
            // On the first showing the dome is switched on again only to fade away, and the stars
            // wait for the end of the punch. The fog is not touched here; HideFogAnimated can
            // remove it with its own animation.
            if (auto* dome = _protectiveDome.Get())
            {
                dome->gameObject().SetActive(true);
                dome->Fade();
            }
            const Engine::Vector3 own = transform().localScale();
            Engine::Ref<Engine::GameObject> stars = _starsParent;
            // The punch is a tenth of the view's own scale, so a city scaled to 2 is punched by
            // 0.2 and looks no different in proportion.
            Engine::Tweens::PunchScale(transform(), own * 0.1f, 0.5f, 2, 1.0f).OnComplete([stars] {
                if (auto* object = stars.Get())
                    object->SetActive(true);
            });
        }
        else
        {
            SetShown(_fogCover.Get(), false);
            SetShown(_starsParent.Get(), true);
            FocusCity();
        }
        SetShown(_defaultGround.Get(), true);
        if (auto* icon = _houseIcon.Get())
            icon->SetSprite(_defaultHouseSprite);
        break;
    case NodeState::LOCKED:
        // A city whose kingdom is locked too vanishes altogether. If only the city is locked, or
        // no kingdom is linked, it stays visible under its dome without fog.
        if (node && node->RelatedKingdomNode() && node->RelatedKingdomNode()->CurrentState() == NodeState::LOCKED)
            gameObject().SetActive(false);
        else
            SetShown(_fogCover.Get(), false);
        SetShown(_defaultGround.Get(), true);
        SetShown(_protectiveDome.Get(), true);
        if (auto* icon = _houseIcon.Get())
            icon->SetSprite(_defaultHouseSprite);
        break;
    }
    // A locked city reads as out of reach: its house is dimmed.
    if (auto* icon = _houseIcon.Get())
        icon->SetColor(state == NodeState::LOCKED ? Engine::Color{0.5f, 0.5f, 0.58f, 1.0f} : Engine::Color::white());
    SetRatingStars();
}

// The number of star parts is the upper limit: a rating of 5 with three parts lights three, and a
// negative one lights none.
void CityLevelView::SetRatingStars()
{
    GlobalMap::CityNode* node = _cityNode.Get();
    if (!node || !node->RelatedCity)
        return;
    // A stored rating above three draws three.
    const int stars = std::clamp(node->RelatedCity->RatingStars, 0, static_cast<int32_t>(_rateStars.size()));
    for (int i = 0; i < stars; ++i)
        if (auto* star = _rateStars[static_cast<size_t>(i)].Get())
            star->SetState(true);
}

// Lifts the default ground and the house above the fog, with the house in front: a fog order of 10
// gives 11 and 12. Without fog the base is 0.
void CityLevelView::FocusCity()
{
    Engine::SpriteRenderer* fog = _fogCover.Get() ? _fogCover->FogSpriteRenderer() : nullptr;
    const int base = fog ? fog->sortingOrder() : 0;
    if (auto* ground = _defaultGround.Get())
        ground->SetSortingOrder(base + 1);
    if (auto* icon = _houseIcon.Get())
        icon->SetSortingOrder(base + 2);
}

void CityLevelView::Appear(bool firstTimeState, std::function<void()> callBack)
{
    // Touches are off during the entrance, so a tap cannot kill its punch.
    if (auto* collider = _touchCollider.Get())
        collider->SetEnabled(false);
    _isAppearingDone = false;
    gameObject().SetActive(true);
    if (!firstTimeState)
    {
        if (callBack)
            callBack();
        return;
    }
    Engine::Ref<CityLevelView> self(this);
    // Attached to both completion and kill, so the callback still runs when the punch is cut
    // short. The flag lets only the first of the two through.
    auto finish = [self, callBack] {
        CityLevelView* view = self.Get();
        if (!view || view->_isAppearingDone)
            return;
        // Cities that finish together share one sound instead of stacking it.
        if (!GlobalMapServices::IsSoundPlaying(SoundType::HOUSE_SELECT))
            GlobalMapServices::PlaySound(view->transform(), SoundType::HOUSE_SELECT, 1.0f, 1.0f, true);
        // Set before the callback, so that a callback which ends the tween cannot enter here
        // again.
        view->_isAppearingDone = true;
        if (callBack)
            callBack();
        if (auto* collider = view->_touchCollider.Get())
            collider->SetEnabled(true);
    };
    const Engine::Vector3 own = transform().localScale();
    Engine::Tweens::PunchScale(transform(), own * 0.2f, 1.0f, 2, 1.0f).OnComplete(finish).OnKill(finish);
}

void CityLevelView::HideFogAnimated()
{
    // A fog that is already hidden, itself or through a parent, is left alone.
    if (GlobalMap::Fog* fog = _fogCover.Get())
        if (fog->gameObject().activeInHierarchy())
            fog->HideAnimated();
}

// Disabling in the middle of a tap's punch restores the scale and starts no attack, as the level
// click hangs on completion alone.
void CityLevelView::OnDisable() { Engine::Tweens::Kill(transform()); }

// The captured ground's growth runs on its own transform, which the kill in OnDisable does not
// cover.
void CityLevelView::OnDestroy()
{
    if (auto* ground = _capturedGround.Get())
        Engine::Tweens::Kill(ground->transform());
}
} // namespace GlobalMap
