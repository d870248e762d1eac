#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// Analytics event identifiers.
#define NH_ANALYTIC_EVENTS(X) X(technical, 10111)
NH_ENUM(AnalyticEvents, int32_t, NH_ANALYTIC_EVENTS)

// Property names of analytics events.
#define NH_ANALYTIC_PARAMS(X)                                                                                      \
    X(step_name, 0)                                                                                                 \
    X(first_start, 1)
NH_ENUM(AnalyticParams, int32_t, NH_ANALYTIC_PARAMS)
