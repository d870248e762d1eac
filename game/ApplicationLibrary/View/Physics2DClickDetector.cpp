/*
 * Turns the event system's pointer click into OnClick, dropping the event data.
 */
#include "ApplicationLibrary/View/Physics2DClickDetector.h"

namespace Corvinth::Hexmoor::Library::View
{
void Physics2DClickDetector::OnPointerClick(Engine::PointerEventData&) { OnClick.Invoke(); }
} // namespace Corvinth::Hexmoor::Library::View
