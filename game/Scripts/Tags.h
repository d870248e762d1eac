#pragma once
// The tag names that scene objects carry and that code finds objects by.
namespace Assets::Scripts
{
class Tags
{
public:
    static constexpr const char* Context = "Context";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* SceneContext = "SceneContext";
    static constexpr const char* DialogsContainer = "DialogsContainer";
    static constexpr const char* Mask = "Mask";
    static constexpr const char* City = "City";
    static constexpr const char* Player = "Player";
    static constexpr const char* EquipmentItem = "EquipmentItem";
};
} // namespace Assets::Scripts
