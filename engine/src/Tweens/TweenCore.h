#pragma once
// Internal state of tweens and sequences, and the plugin interface of the animated values.
#include <memory>
#include <vector>

#include "Engine/Tweens.h"

namespace Engine::TweenInternal
{
struct Core;

/// How one tween reads, computes and writes its value.
struct Plugin
{
    virtual ~Plugin() = default;
    /// Reads the start value and settles the end value (relative, from, shortest rotation).
    virtual void Startup(Core& core) = 0;
    /// eased: the eased progress of this loop; raw: the plain progress; increments: loops to add (incremental).
    virtual void Apply(Core& core, float eased, float raw, int increments) = 0;
    /// Length of the change, for speed-based tweens.
    virtual float Distance() const = 0;
    /// True when the plugin's values are offsets around the start (punch, shake): linear by default.
    virtual bool LinearByDefault() const { return false; }
};

struct SequenceItem
{
    float start = 0.0f;
    uint32_t child = 0; // slot of a nested tween; 0 for a callback
    std::function<void()> callback;
};

struct Core
{
    uint32_t index = 0;
    uint32_t generation = 1;
    bool used = false;
    bool isSequence = false;
    bool nested = false;
    uint64_t serial = 0;

    float duration = 0.0f;
    float delay = 0.0f;
    float timeScale = 1.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    std::function<float(float)> curve;
    bool relative = false;
    bool speedBased = false;
    bool snapping = false;
    bool from = false;
    bool autoKill = true;
    TweenUpdate update = TweenUpdate::Scaled;
    std::string id;
    TweenTarget target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool playing = true;
    bool started = false;
    bool startFired = false;
    bool complete = false;
    bool killed = false;
    float position = 0.0f; // since play began, delay included
    int completedLoops = 0;
    std::unique_ptr<Plugin> plugin;

    // Sequences
    std::vector<SequenceItem> items;
    float lastInsert = 0.0f;
    float seqTime = -1.0f; // timeline time applied last; -1 before the first
    int seqLoop = -1;

    float FullDuration() const { return loops < 0 ? -1.0f : delay + duration * float(loops); }
};

/// A new tween slot holding the plugin, registered for updates in creation order.
Tween Create(std::unique_ptr<Plugin> plugin, float duration, TweenTarget target);
Core* Resolve(const Tween& t);
/// Runs fn isolated, logging an escaping exception under the context; returns false when it threw.
bool Guarded(const char* context, const std::function<void()>& fn);
} // namespace Engine::TweenInternal
