/*
 * Gives code that holds an IBootObject access to the boot screen's widgets through plain getters,
 * with no logic of its own.
 */
#pragma once
// References to the boot screen's widgets, set when the scene is built.
#include "ApplicationLibrary/Bootloader/IBootObject.h"
#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
class BootObject : public Engine::Behaviour, public IBootObject
{
public:
    // The pointers are borrowed: nothing here deletes the widgets. A member left out when filling
    // this struct stays null.
    struct Widgets
    {
        Engine::Ui::Slider* loadingSlider = nullptr;
        Engine::Ui::CanvasGroup* title_canvas_group = nullptr;
        Engine::SkeletonView* title_character = nullptr;
        /// A text label, despite its name.
        Engine::Ui::Text* title_image = nullptr;
        Engine::Ui::Text* title_percent = nullptr;
    };
    // After default construction each getter returns null. There is no setter, so widgets are
    // handed in through the other constructor.
    BootObject() = default;
    explicit BootObject(Widgets widgets) : _widgets(widgets) {}

    Engine::Ui::Slider* loadingSlider() const override { return _widgets.loadingSlider; }
    Engine::Ui::CanvasGroup* title_canvas_group() const override { return _widgets.title_canvas_group; }
    Engine::SkeletonView* title_character() const override { return _widgets.title_character; }
    Engine::Ui::Text* title_image() const override { return _widgets.title_image; }
    Engine::Ui::Text* title_percent() const override { return _widgets.title_percent; }

private:
    Widgets _widgets;
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
