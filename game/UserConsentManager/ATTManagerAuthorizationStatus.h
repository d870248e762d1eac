#pragma once
// The answers a tracking-permission request can have.
namespace UserConsentManager
{
enum class ATTManagerAuthorizationStatus
{
    NotDetermined = 0,
    Authorised = 1,
    Denied = 2,
    Restricted = 3,
};
} // namespace UserConsentManager
