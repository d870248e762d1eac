#pragma once
// The UI sprite catalogue.
class UISpriteContainerSetup
{
};
