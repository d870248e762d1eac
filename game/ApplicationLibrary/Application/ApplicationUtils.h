#pragma once

namespace CodeBase::ApplicationLibrary::Application
{
/// Whether the game session has been initialised (nothing in this game sets it; see Bootloader).
class ApplicationUtils
{
public:
    static void SetInitializedGameSession() { _gameInitializeState = true; }
    static void SetNotInitializedGameSession() { _gameInitializeState = false; }
    static bool GetGameInitializeState() { return _gameInitializeState; }
    static bool& GameInitializeState() { return _gameInitializeState; }

private:
    static inline bool _gameInitializeState = false;
};
} // namespace CodeBase::ApplicationLibrary::Application
