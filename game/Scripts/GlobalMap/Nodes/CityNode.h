#pragma once
// A city of the world map: its shared record, its view, and whether it opens together with its kingdom.
#include <memory>
#include <string>

#include "Engine/Event.h"
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/Setups/CityConfig.h"

namespace GlobalMap
{
class GlobalMapCity;
class ICityNodeView;
class KingdomNode;

class CityNode : public GlobalMapNode
{
public:
    static constexpr const char* NodeSaveStateKey = "IsCityNodeOpened_";

    /// Raised with the stored state each time GetCurrentState loads it (once per Init).
    Engine::Event<NodeState> StateInitialized;
    /// The shared record of the city, bound by Init (or BindRecord); null when no configured city matches.
    std::shared_ptr<GlobalMapCity> RelatedCity;

    /// Binds the record of the configured city.
    void BindRecord();
    /// Binds the record, loads the state (without storing or opening anything), draws it, then Verify.
    void Init();
    /// Repairs a pre-opened city found locked inside an opened kingdom.
    void Verify();
    /// The stored state, without raising StateInitialized.
    NodeState GetSavedState() const { return StoredState(); }
    /// Adds the tutorial's two pointer targets under the node.
    void SetTutorialPoints();
    void ForceUpdateView(bool isAnimated);
    void InitialAppear(bool isAnimated, std::function<void()> callBack);

    void SetCurrentState(NodeState state, bool isFirstTimeState) override;
    void SaveCurrentState(NodeState state) override;
    NodeState GetCurrentState() override;
    std::string StateKey() const override;

    /// The view (null while none is set or it is gone).
    ICityNodeView* CityLevelView() const;
    /// The view is any behaviour that implements ICityNodeView.
    void SetLevelView(Engine::Behaviour* view) { _levelView = view; }
    Engine::Behaviour* LevelViewBehaviour() const { return _levelView.Get(); }
    bool PreOpened() const { return _preOpened; }
    void SetPreOpened(bool value) { _preOpened = value; }
    int32_t GetIdKingdom() const { return _config.ParentKindgomId; }
    const Setups::CityConfig& Config() const { return _config; }
    void SetConfig(const Setups::CityConfig& config);
    KingdomNode* RelatedKingdomNode() const;
    void SetRelatedKingdomNode(KingdomNode& kingdom);
    bool IsMarkedFirstTimeState() const { return _isMarkedFirstTimeState; }

private:
    Engine::Ref<KingdomNode> _relatedKingdomNode;
    Engine::Ref<Engine::Behaviour> _levelView;
    bool _preOpened = false;
    Setups::CityConfig _config;
};
} // namespace GlobalMap
