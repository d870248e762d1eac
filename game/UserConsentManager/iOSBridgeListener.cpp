#include "UserConsentManager/iOSBridgeListener.h"
