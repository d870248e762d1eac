#pragma once
// A queue kept as a list in ascending order of T's CompareTo. Insertion is linear; the head is the smallest.
// Among equal entries the one enqueued last comes first.
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "Engine/Error.h"

namespace CodeBase::ApplicationLibrary::Collections
{
template <class T>
concept SelfComparable = requires(const T& a, const T& b)
{
    {
        a.CompareTo(b)
        } -> std::convertible_to<int>;
};

template <SelfComparable T> class PriorityQueue
{
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    size_t Count() const { return _count; }

    /// Inserts before the first entry that is not smaller than x, else at the end.
    void Enqueue(T x)
    {
        auto it = _objects.begin();
        while (it != _objects.end() && it->CompareTo(x) < 0)
            ++it;
        _objects.insert(it, std::move(x));
        ++_count;
    }

    /// The head. Throws Engine::InvalidOperationError on an empty queue.
    const T& Peek() const
    {
        if (_objects.empty())
            throw Engine::InvalidOperationError("Queue is empty.");
        return _objects.front();
    }

    /// Takes the head out. Throws Engine::InvalidOperationError on an empty queue.
    T Dequeue()
    {
        Peek();
        T head = std::move(_objects.front());
        _objects.erase(_objects.begin());
        --_count;
        return head;
    }

    /// Removes the entry that is this very object (an element reached through the queue's iteration);
    /// false when the queue does not hold it.
    bool Remove(const T& x)
    {
        for (auto it = _objects.begin(); it != _objects.end(); ++it)
            if (&*it == &x)
            {
                _objects.erase(it);
                --_count;
                return true;
            }
        return false;
    }

    void Clear()
    {
        _objects.clear();
        _count = 0;
    }

    /// Entries in queue order.
    const_iterator begin() const { return _objects.begin(); }
    const_iterator end() const { return _objects.end(); }

private:
    std::vector<T> _objects;
    size_t _count = 0;
};
} // namespace CodeBase::ApplicationLibrary::Collections
