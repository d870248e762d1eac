#pragma once
// The older family's rolling number: the view library's counter, unchanged.
#include "ApplicationLibrary/View/CounterText.h"

namespace CodeBase::ApplicationLibrary::Counter
{
class CounterText : public Corvinth::Hexmoor::Library::View::CounterText
{
};
} // namespace CodeBase::ApplicationLibrary::Counter
