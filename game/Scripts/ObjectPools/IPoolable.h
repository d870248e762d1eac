#pragma once
// An object that a Pool<T> resets when it is freed.
class IPoolable
{
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};
