#pragma once
#include <functional>

namespace CodeBase::ApplicationLibrary::Service
{
/// A service with an action raised when it has initialised.
class IService
{
public:
    virtual ~IService() = default;
    virtual std::function<void()> Service() const = 0;
    virtual void SetService(std::function<void()> action) = 0;
};
} // namespace CodeBase::ApplicationLibrary::Service
