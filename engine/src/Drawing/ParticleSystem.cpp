/*
 * Simulates and draws simple particles. Updates and Simulate both lead to Step, which ages and
 * moves the particles, removes dead ones and then emits new ones through EmitOne. Separate flags
 * track playing, emitting and paused, so emission can end while existing particles live out their
 * time. Positions are in world or object space depending on the settings, and bounds and Draw
 * convert them when needed.
 */
#include "Engine/ParticleSystem.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace Engine
{
float ParticleSystem::Random01()
{
    // A xorshift generator; its state must not be zero, as zero would stay zero. The low 24 bits
    // fit a float exactly, and the result can be both 0 and 1.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    return static_cast<float>(_seed & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren)
{
    if (!withChildren)
        return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* p : Family(withChildren))
    {
        // Only a system that was not already emitting starts a new cycle. Calling Play on a
        // running one merely lifts a pause.
        if (!p->_playing || !p->_emitting)
        {
            p->_cycleTime = 0.0f;
            p->_burstDone = false;
            p->_emitDebt = 0.0f;
        }
        p->_playing = true;
        p->_emitting = true;
        p->_paused = false;
        p->_started = true;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    for (ParticleSystem* p : Family(withChildren))
    {
        p->_emitting = false;
        p->_paused = false;
        // Also set here, so that a Stop before OnBegin keeps playOnAwake from starting the system.
        p->_started = true;
        // Without clear, _playing stays on until Step finds that the last particle has died.
        if (clear)
        {
            p->_particles.clear();
            p->_playing = false;
        }
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    // OnUpdate alone looks at this flag; Simulate still advances a paused system.
    for (ParticleSystem* p : Family(withChildren))
        p->_paused = true;
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* p : Family(withChildren))
        p->_particles.clear();
}

void ParticleSystem::OnBegin()
{
    // Mixes in the creation serial so that systems with the same initial seed can draw different
    // numbers.
    _seed ^= static_cast<uint32_t>(creationSerial() * 2654435761u) | 1u;
    if (_settings.playOnAwake && !_started)
        Play(false);
}

void ParticleSystem::OnUpdate()
{
    if (_paused)
        return;
    Step(_settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    // Steps of at most 1/30 s, so emission and motion stay smooth.
    while (seconds > 0.0f)
    {
        // 0.05 s is run as one step of 1/30 s and one of 1/60 s.
        float dt = std::min(seconds, 1.0f / 30.0f);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::Step(float dt)
{
    if (dt <= 0.0f)
        return;
    float gravity = 9.81f * _settings.gravityModifier;
    // Existing particles move before new ones are emitted, so a new particle stays at its starting
    // point until the next step.
    for (auto& p : _particles)
    {
        p.remainingLifetime -= dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!_playing || !_emitting)
    {
        // Playback ends here, when emission has stopped and no particle is left.
        if (_playing && _particles.empty() && !_emitting)
            _playing = false;
        return;
    }
    if (!_burstDone)
    {
        _burstDone = true;
        for (int i = 0; i < _settings.burstCount; ++i)
            EmitOne();
    }
    // The fraction is carried over: at 10 per second, a step of 0.25 s adds 2.5, emits 2 and keeps
    // 0.5. Low rates thus still emit at short steps.
    _emitDebt += _settings.rateOverTime * dt;
    while (_emitDebt >= 1.0f)
    {
        _emitDebt -= 1.0f;
        EmitOne();
    }
    _cycleTime += dt;
    if (_cycleTime >= _settings.duration)
    {
        if (_settings.loop)
        {
            // Keeps the overshoot, so a 5 s cycle at 5.02 goes on from 0.02. The minimum avoids a
            // zero divisor, and the burst repeats on the next step.
            _cycleTime = std::fmod(_cycleTime, std::max(_settings.duration, 1e-3f));
            _burstDone = false;
        }
        else
            _emitting = false;
    }
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        EmitOne();
    // Marks the system as playing without starting regular emission, so Step can end it again once
    // the particles are gone.
    if (count > 0 && !_playing)
        _playing = true;
}

void ParticleSystem::EmitOne()
{
    // At the limit the request is dropped. Step has already reduced the debt by then, so no
    // backlog builds up.
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles)
        return;
    auto pick = [&](MinMax m) { return m.min + (m.max - m.min) * Random01(); };
    Particle p;
    float speed = pick(_settings.startSpeed);
    // Box and Edge keep this upward direction; Circle and Cone choose their own.
    Vector2 origin, dir{0, 1};
    const float r = _settings.radius;
    switch (_settings.shape)
    {
    case ParticleShape::Circle:
    {
        float a = Random01() * 6.2831853f;
        dir = {std::cos(a), std::sin(a)};
        // Uniform over the band's area: the squared distance is uniform between the inner and the outer square.
        const float inner = 1.0f - Mathf::Clamp01(_settings.radiusThickness);
        // A thickness of 1 gives inner = 0 and the full disc. At 0.5, u runs from 0.25 to 1, so
        // the square root places particles between half the radius and the radius.
        const float u = inner * inner + (1.0f - inner * inner) * Random01();
        origin = dir * (r * std::sqrt(u));
        break;
    }
    case ParticleShape::Cone:
    {
        // 90 degrees is straight up, and the angle spreads to both sides: 25 gives 65 to 115
        // degrees.
        float a = (90.0f + (Random01() * 2.0f - 1.0f) * _settings.angle) * Deg2Rad;
        dir = {std::cos(a), std::sin(a)};
        origin = {(Random01() * 2.0f - 1.0f) * r, 0};
        break;
    }
    case ParticleShape::Box:
        // A box of size 1 around the centre; shapeScale below gives it its real size.
        origin = {Random01() - 0.5f, Random01() - 0.5f};
        break;
    case ParticleShape::Edge:
        origin = {(Random01() * 2.0f - 1.0f) * r, 0};
        break;
    }
    origin = Vector2::Scale(origin, _settings.shapeScale);
    // Into the object's frame: rotation and scale of the transform.
    Vector3 worldOrigin = transform().TransformPoint({origin.x, origin.y, 0});
    Vector3 worldDir = transform().TransformVector({dir.x, dir.y, 0});
    // Normalized so that the transform's scale does not change the particle's speed.
    Vector2 d = Vector2{worldDir.x, worldDir.y}.Normalized();
    if (_settings.worldSpace)
        p.position = {worldOrigin.x, worldOrigin.y};
    else
        p.position = origin;
    // Local particles keep their untransformed direction, because the transform is applied when
    // they are drawn.
    p.velocity = (_settings.worldSpace ? d : dir) * speed;
    p.startSize = pick(_settings.startSize);
    p.rotation = pick(_settings.startRotation);
    p.startColor = Color::Lerp(_settings.startColor.min, _settings.startColor.max, Random01());
    // Keeps the lifetime above zero, as DrawMapped divides by it.
    p.startLifetime = std::max(1e-3f, pick(_settings.startLifetime));
    p.remainingLifetime = p.startLifetime;
    _particles.push_back(p);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const
{
    out = _particles;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles)
{
    _particles.clear();
    // Particles that are already dead, or beyond the limit, are left out.
    for (const auto& p : particles)
        if (p.remainingLifetime > 0.0f && static_cast<int>(_particles.size()) < _settings.maxParticles)
            _particles.push_back(p);
}

Rect ParticleSystem::bounds() const
{
    // Starts from the object's own position, so the box is valid without particles and always
    // includes that point.
    Vector3 o = transform().position();
    float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
    for (const auto& p : _particles)
    {
        Vector2 w = p.position;
        if (!_settings.worldSpace)
        {
            Vector3 t = transform().TransformPoint({w.x, w.y, 0});
            w = {t.x, t.y};
        }
        float h = p.startSize * 0.5f;
        x0 = std::min(x0, w.x - h);
        x1 = std::max(x1, w.x + h);
        y0 = std::min(y0, w.y - h);
        y1 = std::max(y1, w.y + h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera)
{
    if (_particles.empty() || _drawnByCanvas)
        return;
    const Transform& t = transform();
    const bool world = _settings.worldSpace;
    DrawMapped(
        painter,
        [&](Vector2 p) {
            Vector2 w = p;
            if (!world)
            {
                Vector3 m = t.TransformPoint({p.x, p.y, 0});
                w = {m.x, m.y};
            }
            return ToScreen(camera, {w.x, w.y, 0});
        },
        camera.pixelsPerUnit(), Color::white());
}

void ParticleSystem::DrawMapped(Painter& painter, const std::function<Vector2(Vector2)>& toScreen, float pixelsPerUnit,
                                Color tint) const
{
    Color materialTint = material().TintValue() * tint;
    SpriteMaterial values = material().DrawValues();
    for (const auto& p : _particles)
    {
        // Runs from 0 at birth to 1 at death. With an endSizeFactor of 0.5, a particle halfway
        // through its life has 0.75 of its start size.
        float life = 1.0f - Mathf::Clamp01(p.remainingLifetime / p.startLifetime);
        float size = p.startSize * Mathf::LerpUnclamped(1.0f, _settings.endSizeFactor, life);
        Color c = p.startColor * materialTint;
        c.a *= Mathf::LerpUnclamped(1.0f, _settings.endAlphaFactor, life);
        SpriteDraw d;
        d.sprite = _settings.sprite;
        // The quad is built after mapping, so size and rotation apply on the target and are not
        // affected by the object's transform.
        d.quad = Quad::FromCenter(toScreen(p.position), {size * pixelsPerUnit, size * pixelsPerUnit}, p.rotation);
        d.tint = c;
        d.material = values;
        painter.DrawSprite(d);
    }
}
} // namespace Engine
