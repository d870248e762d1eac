/*
 * Gives access to the boot screen's widgets through plain pointers, with forward declarations in
 * place of the engine headers. Users of title_image and title_percent check them for null first.
 */
#pragma once

namespace Engine
{
class SkeletonView;
namespace Ui
{
class Slider;
class CanvasGroup;
class Text;
} // namespace Ui
} // namespace Engine

namespace CodeBase::ApplicationLibrary::Bootloader
{
/// The boot screen's widgets.
class IBootObject
{
public:
    virtual ~IBootObject() = default;
    virtual Engine::Ui::Slider* loadingSlider() const = 0;
    virtual Engine::Ui::CanvasGroup* title_canvas_group() const = 0;
    virtual Engine::SkeletonView* title_character() const = 0;
    virtual Engine::Ui::Text* title_image() const = 0;
    virtual Engine::Ui::Text* title_percent() const = 0;
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
