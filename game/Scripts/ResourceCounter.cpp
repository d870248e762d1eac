#include "Scripts/ResourceCounter.h"

ResourceCounter* ResourceCounter::GetCounterInstance(Utils::ResourceType type)
{
    (void)type;
    return nullptr;
}

void ResourceCounter::Refresh() {}
void ResourceCounter::RefreshAnimated() {}
