#pragma once
// Particles: emitted over time or in bursts from a shape, each with its own life, speed, size and colour.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Renderer.h"

namespace Engine
{
/// A value picked between two ends when a particle is born (equal ends: a constant).
struct MinMax
{
    float min = 1.0f;
    float max = 1.0f;
    static MinMax Constant(float v) { return {v, v}; }
};
/// A colour picked between two colours when a particle is born.
struct MinMaxColor
{
    Color min = Color::white();
    Color max = Color::white();
    static MinMaxColor Constant(Color c) { return {c, c}; }
};

enum class ParticleShape
{
    /// From the centre outwards in every direction, starting inside `radius` (in its outer band when
    /// `radiusThickness` is below 1).
    Circle,
    /// Upwards (the object's up) in a cone of `angle` degrees, from a base of `radius`.
    Cone,
    /// Upwards from anywhere inside a box of the shape scale.
    Box,
    /// Upwards from a horizontal edge of length 2 x radius.
    Edge,
};

struct Particle
{
    Vector2 position;
    Vector2 velocity;
    /// Degrees.
    float rotation = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float startLifetime = 1.0f;
    /// Seconds left; at or below 0 the particle is gone.
    float remainingLifetime = 1.0f;
};

class ParticleSystem : public Renderer
{
public:
    struct Settings
    {
        /// Seconds of one emission cycle.
        float duration = 1.0f;
        bool loop = true;
        bool playOnAwake = true;
        MinMax startLifetime = MinMax::Constant(1.0f);
        MinMax startSpeed = MinMax::Constant(2.0f);
        MinMax startSize = MinMax::Constant(0.2f);
        MinMax startRotation = MinMax::Constant(0.0f);
        MinMaxColor startColor;
        int maxParticles = 200;
        /// World units per second squared, downwards, times this.
        float gravityModifier = 0.0f;
        /// World space: particles stay where they were born when the object moves.
        bool worldSpace = true;
        /// Ignores the time scale.
        bool unscaledTime = false;
        /// Particles per second while playing.
        float rateOverTime = 10.0f;
        /// Particles emitted at once at the start of each cycle.
        int burstCount = 0;
        ParticleShape shape = ParticleShape::Circle;
        float radius = 0.5f;
        /// Share of the circle's radius, from its rim inwards, where particles are born (1: the whole disc, 0: the
        /// rim only).
        float radiusThickness = 1.0f;
        /// Cone angle, degrees.
        float angle = 25.0f;
        /// Scales the emission shape.
        Vector2 shapeScale{1.0f, 1.0f};
        /// Size and alpha at the end of life, as factors of the start (linear over the life).
        float endSizeFactor = 1.0f;
        float endAlphaFactor = 0.0f;
        /// Catalogue sprite of each particle.
        std::string sprite = "particle";
    };

    Settings& main() { return _settings; }
    const Settings& main() const { return _settings; }

    /// Starts emitting (and the particle systems below when withChildren).
    void Play(bool withChildren = true);
    /// Stops emitting; clear also drops the living particles.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    /// Drops the living particles.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (limited by maxParticles).
    void Emit(int count);
    /// Advances by `seconds` as if that much time had passed.
    void Simulate(float seconds);
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    bool isPaused() const { return _paused; }
    bool IsAlive() const { return isEmitting() || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Copies the living particles out; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the living particles (those with remaining life above 0 are kept, up to maxParticles).
    void SetParticles(const std::vector<Particle>& particles);

    Rect bounds() const override;
    void Draw(Painter& painter, const Camera& camera) override;
    /// While a canvas draws the particles (Ui::ParticleGraphic), the world pass leaves them to it.
    void SetDrawnByCanvas(bool value) { _drawnByCanvas = value; }
    bool drawnByCanvas() const { return _drawnByCanvas; }
    /// Draws the living particles with their stored positions (the system's own space, or world space when
    /// `worldSpace`) mapped to screen pixels by `toScreen`, sized at `pixelsPerUnit` and tinted by `tint`.
    void DrawMapped(Painter& painter, const std::function<Vector2(Vector2)>& toScreen, float pixelsPerUnit,
                    Color tint) const;

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    void Step(float dt);
    void EmitOne();
    std::vector<ParticleSystem*> Family(bool withChildren);
    Settings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _started = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    bool _burstDone = false;
    bool _drawnByCanvas = false;
    /// Own generator, so effects never shift the game's random sequence.
    uint32_t _seed = 0x9E3779B9u;
    float Random01();
};
} // namespace Engine
