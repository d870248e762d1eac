/*
 * Keeps one city's node on the map in step with its saved state and its record. SetConfig has to
 * come first, because the save key and the record lookup are both built from the config's ids.
 * Init then binds the record, loads the state, updates the view and lets Verify correct a state
 * that does not fit the kingdom's.
 */
#include "Scripts/GlobalMap/Nodes/CityNode.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/Nodes/ICityNodeView.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace GlobalMap
{
void CityNode::SetConfig(const Setups::CityConfig& config)
{
    _config = config;
    SetId(config.Id);
}

void CityNode::SetRelatedKingdomNode(KingdomNode& kingdom) { _relatedKingdomNode = &kingdom; }

KingdomNode* CityNode::RelatedKingdomNode() const { return _relatedKingdomNode.Get(); }

// Null when there is no view or it does not implement the interface, so callers check the result.
ICityNodeView* CityNode::CityLevelView() const { return dynamic_cast<ICityNodeView*>(_levelView.Get()); }

std::string CityNode::StateKey() const
{
    // Kingdom 2 and city 5 give the prefix followed by "2_5". The underscore keeps kingdom 1, city
    // 23 apart from kingdom 12, city 3.
    return NodeSaveStateKey + std::to_string(_config.ParentKindgomId) + "_" + std::to_string(_config.Id);
}

void CityNode::SaveCurrentState(NodeState state) { WriteState(StateKey(), state); }

// More than a getter: it reads the stored state, not _currentState, and raises StateInitialized on
// every call.
GlobalMapNode::NodeState CityNode::GetCurrentState()
{
    const NodeState state = StoredState();
    StateInitialized.Invoke(state);
    return state;
}

void CityNode::SetCurrentState(NodeState state, bool isFirstTimeState) { ChangeState(state, isFirstTimeState); }

void CityNode::BindRecord()
{
    RelatedCity = Utils::GlobalMapUtils::GetGlobalMapCity(_config.ParentKindgomId, _config.Id);
}

void CityNode::Init()
{
    // Bound before the state is read, so StateInitialized listeners already find the record.
    BindRecord();
    _currentState = GetCurrentState();
    if (auto* view = CityLevelView())
        view->UpdateView(_isMarkedFirstTimeState);
    // The first-time mark is used up by one view update; without this, another Init would pass it
    // again.
    _isMarkedFirstTimeState = false;
    Verify();
}

// Opens a pre-opened city that is still locked although its kingdom is open and has already shown
// its appearing.
void CityNode::Verify()
{
    KingdomNode* kingdom = _relatedKingdomNode.Get();
    // A kingdom still to show its appearing opens its pre-opened cities itself.
    if (_preOpened && kingdom && kingdom->CurrentState() == NodeState::OPENED && !kingdom->IsMarkedFirstTimeState() &&
        _currentState == NodeState::LOCKED)
    {
        Engine::Log::Warning("LOCKED PRE OPENED LEVEL WHILE OPENED KINGDOM, SETTING FORCE OPENED");
        SetCurrentState(NodeState::OPENED, false);
        // The view is refreshed here without animation, since Init updated it before the state was
        // corrected.
        ForceUpdateView(false);
    }
}

// Adds two child objects for the tutorial to point at, the arrow target half a unit above the
// city's origin. The city must be in a scene, and each call creates a new pair.
void CityNode::SetTutorialPoints()
{
    Engine::Scene& scene = *gameObject().scene();
    auto& arrow = scene.CreateObject("tutor_arrow_target", &gameObject());
    arrow.transform().SetLocalScale({0.015f, 0.015f, 0.015f});
    arrow.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& blackout = scene.CreateObject("tutor_blackout_target", &gameObject());
    blackout.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    blackout.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CityNode::ForceUpdateView(bool isAnimated)
{
    if (auto* view = CityLevelView())
        view->UpdateView(isAnimated);
}

void CityNode::InitialAppear(bool isAnimated, std::function<void()> callBack)
{
    if (auto* view = CityLevelView())
        view->Appear(isAnimated, std::move(callBack));
}
} // namespace GlobalMap
