#pragma once
// Interstitial advertising settings.
class InterstitialSetup
{
};
