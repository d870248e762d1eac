/*
 * Looks up a dialog's widgets by object name, with one shared template behind the three typed
 * finders and a separate search for button labels.
 */
#include "Scripts/Dialogs/DialogWidgets.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Dialogs::DialogWidgets
{
namespace
{
// The component must sit on the named object itself; one on a child is not found here, which is
// why FindButtonLabel searches the children instead.
template <class T> T* FindOn(const Engine::GameObject& root, std::string_view name)
{
    Engine::GameObject* object = root.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace

Engine::Ui::Text* FindText(const Engine::GameObject& root, std::string_view name)
{
    return FindOn<Engine::Ui::Text>(root, name);
}
Engine::Ui::Image* FindImage(const Engine::GameObject& root, std::string_view name)
{
    return FindOn<Engine::Ui::Image>(root, name);
}
Engine::Ui::Button* FindButton(const Engine::GameObject& root, std::string_view name)
{
    return FindOn<Engine::Ui::Button>(root, name);
}
Engine::Ui::Text* FindButtonLabel(const Engine::GameObject& root, std::string_view name)
{
    Engine::GameObject* object = root.Find(name);
    return object ? object->GetComponentInChildren<Engine::Ui::Text>(true) : nullptr;
}
} // namespace Dialogs::DialogWidgets
