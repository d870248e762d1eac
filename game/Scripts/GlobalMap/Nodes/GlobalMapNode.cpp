/*
 * Applies the state changes that kingdoms and cities share and keeps node states as longs in the
 * data store. ChangeState checks the state in memory, then the stored one, passes a completion
 * down to the children, and only then stores its own.
 */
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"

namespace GlobalMap
{
GlobalMapNode::NodeState GlobalMapNode::ReadState(const std::string& key)
{
    const int64_t value = Core::State().data.GetLong(key);
    if (value < 0 || value > 2)
    {
        Engine::Log::Warning("[GlobalMap] stored state " + std::to_string(value) + " of \"" + key +
                             "\" is outside 0-2; read as LOCKED");
        return NodeState::LOCKED;
    }
    return static_cast<NodeState>(value);
}

void GlobalMapNode::WriteState(const std::string& key, NodeState state)
{
    Core::State().data.SetLong(key, static_cast<int64_t>(state));
}

bool GlobalMapNode::ChangeState(NodeState state, bool isFirstTimeState)
{
    // Memory is LOCKED until the stored state is loaded, so before that a stored OPENED node asked
    // to open still passes, and is stored and marked again.
    if (state == _currentState)
        return false;
    // A second parent, or a pre-opened city's callback, must not take back a completion.
    if (state != NodeState::COMPLETED && StoredState() == NodeState::COMPLETED)
        return false;
    if (state == NodeState::COMPLETED)
        for (const auto& child : _children)
            if (auto* node = child.Get())
                node->SetCurrentState(NodeState::OPENED, isFirstTimeState);
    _currentState = state;
    SaveCurrentState(state);
    _isMarkedFirstTimeState = isFirstTimeState;
    return true;
}
} // namespace GlobalMap
