#include "UserConsentManager/iOSBridge.h"
