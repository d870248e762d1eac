#include "Scripts/Core/AnalyticsHelper.h"

void AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents eventType,
                                              const std::map<std::string, std::string>& parameters, bool buffer)
{
    _appmetrics.push_back({eventType, parameters, buffer});
}
