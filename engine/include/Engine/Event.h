#pragma once
// Multicast list of delegates. Raising calls a snapshot of the list as it was when the raise began.
#include <algorithm>
#include <vector>

#include "Engine/Delegate.h"

namespace Engine
{
template <class... A> class Event
{
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler handler) { _handlers.push_back(std::move(handler)); }
    /// Removes the last subscription equal to the handler.
    bool Remove(const Handler& handler)
    {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it)
            if (*it == handler)
            {
                _handlers.erase(std::next(it).base());
                return true;
            }
        return false;
    }
    Event& operator+=(Handler handler)
    {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler)
    {
        Remove(handler);
        return *this;
    }
    void Invoke(A... args) const
    {
        if (_handlers.empty())
            return;
        auto snapshot = _handlers;
        for (auto& h : snapshot)
            h(args...);
    }
    void operator()(A... args) const { Invoke(args...); }
    void Clear() { _handlers.clear(); }
    size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }
    bool Contains(const Handler& handler) const
    {
        return std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end();
    }

private:
    std::vector<Handler> _handlers;
};
} // namespace Engine
