#pragma once
// A node of the world map: a kingdom or a city, locked, opened or completed. Completing a node opens its
// children; states are kept in the data store as NodeState numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/Nodes/NodeState.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace GlobalMap
{
class GlobalMapNode : public Engine::Behaviour
{
public:
    using NodeState = GlobalMap::NodeState;

    /// The state in memory: LOCKED until Init loads the stored one.
    NodeState CurrentState() const { return _currentState; }
    int32_t Id() const { return _id; }
    void SetId(int32_t id) { _id = id; }
    /// The nodes that open when this one is completed, in opening order.
    const std::vector<Engine::Ref<GlobalMapNode>>& Children() const { return _children; }
    void AddChild(GlobalMapNode& child) { _children.emplace_back(&child); }

    virtual void SetCurrentState(NodeState state, bool isFirstTimeState) = 0;
    virtual void SaveCurrentState(NodeState state) = 0;
    virtual NodeState GetCurrentState() = 0;

    /// The data-store key of the node's state.
    virtual std::string StateKey() const = 0;
    /// The stored state, read without side effects.
    NodeState StoredState() const { return ReadState(StateKey()); }

protected:
    /// Steps shared by both kinds: nothing when unchanged; never lowers a stored COMPLETED; a completion opens
    /// the children first; then the state is kept, stored and marked. False when nothing changed.
    bool ChangeState(NodeState state, bool isFirstTimeState);
    /// The stored state under key; a missing key is LOCKED, a number outside 0-2 reads as LOCKED (logged) and
    /// stays as it is until the node changes.
    static NodeState ReadState(const std::string& key);
    static void WriteState(const std::string& key, NodeState state);

    NodeState _currentState = NodeState::LOCKED;
    bool _isMarkedFirstTimeState = false;

private:
    int32_t _id = 0;
    std::vector<Engine::Ref<GlobalMapNode>> _children;
};
} // namespace GlobalMap
