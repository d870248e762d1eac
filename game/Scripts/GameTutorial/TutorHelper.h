#pragma once
// The tutorial's helper text. Until the tutorial runs no helper is ever created, so the flag stays false.
namespace GameTutorial
{
class TutorHelper
{
public:
    /// True from the creation of a helper text object until it is destroyed.
    static inline bool IsHelperActive = false;
};
} // namespace GameTutorial
