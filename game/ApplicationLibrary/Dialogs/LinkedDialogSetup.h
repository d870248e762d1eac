#pragma once
// The template catalogue of dialogs opened by address.
class LinkedDialogSetup
{
};
