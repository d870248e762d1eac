#pragma once
// The named widgets of a dialog template, found under the dialog's object.
#include <string_view>

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class Text;
} // namespace Ui
} // namespace Engine

namespace Dialogs::DialogWidgets
{
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view Message = "Message";
inline constexpr std::string_view Icon = "Icon";
inline constexpr std::string_view Value = "Value";
inline constexpr std::string_view CloseButton = "CloseDialog";
inline constexpr std::string_view OkButton = "OkButton";
inline constexpr std::string_view SecondButton = "SecondButton";

/// The component on the descendant of that name; null when either is missing.
Engine::Ui::Text* FindText(const Engine::GameObject& root, std::string_view name);
Engine::Ui::Image* FindImage(const Engine::GameObject& root, std::string_view name);
Engine::Ui::Button* FindButton(const Engine::GameObject& root, std::string_view name);
/// The label of a button (its first text below it); null when it has none.
Engine::Ui::Text* FindButtonLabel(const Engine::GameObject& root, std::string_view name);
} // namespace Dialogs::DialogWidgets
