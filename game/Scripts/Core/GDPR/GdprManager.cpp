#include "Scripts/Core/GDPR/GdprManager.h"
