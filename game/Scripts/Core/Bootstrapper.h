#pragma once
// The stepped start-up loader.
#include <functional>

#include "Engine/Behaviour.h"

namespace Assets::Scripts
{
class Bootstrapper : public Engine::Behaviour
{
public:
    /// Starts the loader; the callback (may be empty) runs when it has finished.
    void LoadGameUtils(std::function<void()> onLoaded);
    int loadCount() const { return _loadCount; }

private:
    int _loadCount = 0;
};
} // namespace Assets::Scripts
