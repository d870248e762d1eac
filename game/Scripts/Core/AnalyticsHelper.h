#pragma once
// The game's analytics front. The app-metrics sink sends nothing; what it was handed is kept for inspection.
#include <map>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Scripts/Core/AnalyticEvents.h"

class AnalyticsHelper : public Engine::Behaviour
{
public:
    struct AppmetricsEvent
    {
        AnalyticEvents eventType;
        std::map<std::string, std::string> parameters;
        bool buffer;
    };

    void SendAppmetricsAnalytics(AnalyticEvents eventType, const std::map<std::string, std::string>& parameters,
                                 bool buffer);

    const std::vector<AppmetricsEvent>& appmetricsEvents() const { return _appmetrics; }

private:
    std::vector<AppmetricsEvent> _appmetrics;
};
