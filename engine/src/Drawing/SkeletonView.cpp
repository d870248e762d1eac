/*
 * Plays named animations on numbered tracks of a skeleton and draws the sprites attached to its
 * slots. Advance moves each track's time, fires the callbacks, starts queued animations and then
 * rebuilds the bone offsets from the keys. Bounds and both draw methods read that pose through
 * BoneModel and choose each slot's sprite through SlotAttachment. A skeleton has to be set before
 * animations, since names it does not contain are refused.
 */
#include "Engine/SkeletonView.h"

#include <cmath>

#include "Drawing/AnimationData.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Engine
{
SkeletonView::SkeletonView() = default;
SkeletonView::~SkeletonView() = default;

// Tracks are cleared because Advance looks their animation names up in _data without a check, and
// old names might not exist in the new skeleton. The offsets are sized to one per bone. The chosen
// skins are kept and looked up in the new data.
bool SkeletonView::SetSkeleton(const std::string& name)
{
    _skeletonName = name;
    _data = SkeletonData::Load(name);
    _tracks.clear();
    _poseOffset.assign(_data ? _data->bones.size() : 0, Vector2{});
    return _data != nullptr;
}

bool SkeletonView::HasAnimation(const std::string& name) const { return _data && _data->animations.contains(name); }

float SkeletonView::AnimationDuration(const std::string& name) const
{
    if (!_data)
        return 0.0f;
    auto it = _data->animations.find(name);
    return it != _data->animations.end() ? it->second.duration : 0.0f;
}

std::vector<std::string> SkeletonView::AnimationNames() const
{
    std::vector<std::string> out;
    if (_data)
        for (auto& [name, a] : _data->animations)
            out.push_back(name);
    return out;
}

// Accepts tracks 0 to 16. Creating track 3 on an empty view also makes 0 to 2, which stay without
// an animation and are skipped. The pointer goes stale when _tracks is resized or cleared.
SkeletonView::Track* SkeletonView::GetTrack(int track, bool create)
{
    if (track < 0 || track > 16)
        return nullptr;
    if (static_cast<size_t>(track) >= _tracks.size())
    {
        if (!create)
            return nullptr;
        _tracks.resize(static_cast<size_t>(track) + 1);
    }
    return &_tracks[static_cast<size_t>(track)];
}

// Replaces what the track plays and drops its queue. The callback comes last because a handler may
// change the tracks, after which t must not be used.
bool SkeletonView::SetAnimation(int track, const std::string& name, bool loop)
{
    if (!HasAnimation(name))
    {
        Log::Warning("Skeleton \"" + _skeletonName + "\" has no animation \"" + name + "\"");
        return false;
    }
    Track* t = GetTrack(track, true);
    if (!t)
        return false;
    t->animation = name;
    t->loop = loop;
    t->time = 0.0f;
    t->queue.clear();
    onStart.Invoke(name);
    return true;
}

// Queues the animation behind the current one, or starts it at once on an idle track. A looping
// animation gives way to the queue at the end of its current pass.
bool SkeletonView::AddAnimation(int track, const std::string& name, bool loop, float delay)
{
    if (!HasAnimation(name))
    {
        Log::Warning("Skeleton \"" + _skeletonName + "\" has no animation \"" + name + "\"");
        return false;
    }
    Track* t = GetTrack(track, true);
    if (!t)
        return false;
    if (t->animation.empty())
    {
        t->animation = name;
        t->loop = loop;
        // The delay is stored as negative time: 0.5 starts the track at -0.5. onStart still fires
        // now, not when the delay has passed.
        t->time = -delay;
        onStart.Invoke(name);
    }
    else
        t->queue.push_back({name, loop, delay});
    return true;
}

// The bones keep their last offsets until the next Advance rebuilds the pose.
void SkeletonView::ClearTracks() { _tracks.clear(); }

void SkeletonView::ClearTrack(int track)
{
    // Resets the track in place, so the other tracks keep their numbers.
    if (Track* t = GetTrack(track, false))
        *t = Track{};
}

std::string SkeletonView::CurrentAnimation(int track) const
{
    return static_cast<size_t>(track) < _tracks.size() && track >= 0 ? _tracks[static_cast<size_t>(track)].animation
                                                                     : std::string();
}

float SkeletonView::TrackTime(int track) const
{
    return static_cast<size_t>(track) < _tracks.size() && track >= 0 ? _tracks[static_cast<size_t>(track)].time : 0.0f;
}

void SkeletonView::SetSkin(const std::string& name) { SetSkins({name}); }

void SkeletonView::SetSkins(const std::vector<std::string>& names)
{
    // Unknown names are only warned about and stay in the list; SlotAttachment passes over them.
    for (auto& n : names)
        if (!HasSkin(n))
            Log::Warning("Skeleton \"" + _skeletonName + "\" has no skin \"" + n + "\"");
    _skins = names;
}

bool SkeletonView::HasSkin(const std::string& name) const { return _data && _data->skins.contains(name); }

void SkeletonView::SetToSetupPose() { std::fill(_poseOffset.begin(), _poseOffset.end(), Vector2{}); }

bool SkeletonView::HasBone(const std::string& name) const { return _data && _data->BoneIndex(name) >= 0; }

void SkeletonView::OnUpdate() { Advance((_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * _timeScale); }

// Callbacks run in the middle of the update and may change this view's tracks, so the track is
// checked again after onEvent and onComplete before work on it goes on. A zero or negative step
// leaves times and pose as they are.
void SkeletonView::Advance(float seconds)
{
    if (!_data || seconds <= 0.0f)
        return;
    for (size_t ti = 0; ti < _tracks.size(); ++ti)
    {
        // Re-fetch by index: a handler may set animations on this view.
        auto track = [&]() -> Track& { return _tracks[ti]; };
        if (track().animation.empty())
            continue;
        float remaining = seconds;
        int guard = 0;
        // The guard ends the loop for a looping animation of zero length, which would never use up
        // the remaining time.
        while (remaining > 0.0f && !track().animation.empty() && guard++ < 64)
        {
            // A copy, because a handler may overwrite the track's own string while the name is
            // still needed for comparison.
            std::string name = track().animation;
            const auto& anim = _data->animations.find(name)->second;
            float from = track().time;
            float to = from + remaining;
            float end = anim.duration;
            float stop = std::min(to, end);
            // The start of the span counts and its end does not, so an event on the border between
            // two updates inside the animation fires once.
            for (auto& [time, event] : anim.events)
                if (time >= std::max(from, 0.0f) && time < stop)
                {
                    onEvent.Invoke(name, event);
                    // The events left in this list belong to an animation the track no longer
                    // plays.
                    if (ti >= _tracks.size() || track().animation != name)
                        break;
                }
            if (ti >= _tracks.size() || track().animation != name)
                break;
            if (to < end)
            {
                track().time = to;
                remaining = 0.0f;
                break;
            }
            // Time past the end carries over. At 0.9 of a 1.0 second loop, a step of 0.3 gives to
            // = 1.2, so 0.2 remains and the next pass ends at 0.2.
            remaining = to - end;
            onComplete.Invoke(name);
            if (ti >= _tracks.size() || track().animation != name)
                break;
            if (!track().queue.empty())
            {
                auto next = track().queue.front();
                track().queue.erase(track().queue.begin());
                track().animation = next.animation;
                track().loop = next.loop;
                // The carried time counts against the delay: with 0.2 left and a delay of 0.5, the
                // track ends this update at -0.3.
                track().time = -next.delay;
                onStart.Invoke(next.animation);
            }
            else if (track().loop)
                track().time = 0.0f;
            else
            {
                // Without a loop or a queue the track rests at its end and holds the last pose. An
                // animation added later goes into the queue, since the track still has a name.
                track().time = end;
                remaining = 0.0f;
            }
        }
    }
    // Pose from the main track's bone keys.
    SetToSetupPose();
    // Tracks apply in rising order. Where two of them key the same bone, the later one replaces
    // the offset; they are not added or blended.
    for (auto& t : _tracks)
    {
        if (t.animation.empty())
            continue;
        const auto& anim = _data->animations.find(t.animation)->second;
        // During a delay the time is negative and clamps to 0, so the track already shows its
        // starting pose.
        float time = std::clamp(t.time, 0.0f, anim.duration);
        for (auto& [bone, keys] : anim.bones)
        {
            if (keys.empty() || static_cast<size_t>(bone) >= _poseOffset.size())
                continue;
            Vector2 v = keys.back().offset;
            if (time <= keys.front().time)
                v = keys.front().offset;
            else
                for (size_t k = 0; k + 1 < keys.size(); ++k)
                    if (time >= keys[k].time && time <= keys[k + 1].time)
                    {
                        float span = keys[k + 1].time - keys[k].time;
                        // Share of the way between two keys: at 0.3 between keys at 0.2 and 0.6 it
                        // is 0.25. Two keys at the same time would divide by zero, so the later
                        // one is taken.
                        float f = span > 0 ? (time - keys[k].time) / span : 1.0f;
                        v = Vector2::LerpUnclamped(keys[k].offset, keys[k + 1].offset, f);
                        break;
                    }
            _poseOffset[static_cast<size_t>(bone)] = v;
        }
    }
}

Vector2 SkeletonView::BoneLocal(size_t bone) const
{
    Vector2 p = _data->bones[bone].position;
    if (bone < _poseOffset.size())
        p += _poseOffset[bone];
    return p;
}

// Adds up local positions from the bone to its root, where a negative parent ends the walk. A
// child at (5, 2) under a root at (0, 10) lies at (5, 12). Parents pass on position only, and the
// parent links must not form a circle.
Vector2 SkeletonView::BoneModel(size_t bone) const
{
    Vector2 p;
    for (int b = static_cast<int>(bone); b >= 0; b = _data->bones[static_cast<size_t>(b)].parent)
        p += BoneLocal(static_cast<size_t>(b));
    return p;
}

// Falls back to the object's own position when the skeleton or the bone is not found.
Vector3 SkeletonView::BoneWorldPosition(const std::string& name) const
{
    int b = _data ? _data->BoneIndex(name) : -1;
    if (b < 0)
        return transform().position();
    Vector2 m = BoneModel(static_cast<size_t>(b));
    return transform().TransformPoint({m.x, m.y, 0});
}

// The last chosen skin with an entry for the slot wins; "default" is asked only if none has one.
// An entry with an empty sprite name therefore hides the slot instead of falling back. The pointer
// refers into _data and lasts no longer than it.
const SkeletonData::Attachment* SkeletonView::SlotAttachment(size_t slot) const
{
    const SkeletonData::Attachment* att = nullptr;
    for (auto& skin : _skins)
        if (auto it = _data->skins.find(skin); it != _data->skins.end())
            if (auto a = it->second.find(static_cast<int>(slot)); a != it->second.end())
                att = &a->second;
    if (!att)
        if (auto it = _data->skins.find("default"); it != _data->skins.end())
            if (auto a = it->second.find(static_cast<int>(slot)); a != it->second.end())
                att = &a->second;
    return att && !att->sprite.empty() ? att : nullptr;
}

std::array<Vector3, 4> SkeletonView::AttachmentCorners(const SkeletonData::Attachment& att, size_t slot) const
{
    Vector2 m = BoneModel(static_cast<size_t>(_data->slots[slot].bone)) + att.offset;
    // A width of zero or less replaces both dimensions with the default size.
    Vector2 size = att.size.x > 0 ? att.size : Vector2{defaultAttachmentSize, defaultAttachmentSize};
    const Transform& t = transform();
    Vector3 c = t.TransformPoint({m.x, m.y, 0});
    Vector3 ax = t.TransformVector({size.x * 0.5f, 0, 0});
    Vector3 ay = t.TransformVector({0, size.y * 0.5f, 0});
    float rot = att.rotation * Deg2Rad;
    // Turns the half axes by the attachment's own angle: at 90 degrees rx becomes ay and ry
    // becomes -ax.
    Vector3 rx = ax * std::cos(rot) + ay * std::sin(rot);
    Vector3 ry = ay * std::cos(rot) - ax * std::sin(rot);
    return {c - rx - ry, c + rx - ry, c + rx + ry, c - rx + ry};
}

// With no visible attachment the result is an empty rectangle at the object's position.
Rect SkeletonView::bounds() const
{
    Vector3 p = transform().position();
    if (!_data)
        return {p.x, p.y, 0.0f, 0.0f};
    // The box around the attachments as they are drawn now.
    float x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
    bool any = false;
    for (size_t si = 0; si < _data->slots.size(); ++si)
    {
        const SkeletonData::Attachment* att = SlotAttachment(si);
        if (!att)
            continue;
        for (const Vector3& corner : AttachmentCorners(*att, si))
        {
            // The first corner replaces the starting values, so the object's position does not
            // stretch a box that lies away from it.
            if (!any)
            {
                x0 = x1 = corner.x;
                y0 = y1 = corner.y;
                any = true;
            }
            x0 = std::min(x0, corner.x);
            x1 = std::max(x1, corner.x);
            y0 = std::min(y0, corner.y);
            y1 = std::max(y1, corner.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Draws in the skeleton's model space and leaves placement to toScreen; the object's own transform
// is not applied. Slots go to the painter in index order.
void SkeletonView::DrawMapped(Painter& painter, const std::function<Vector2(Vector2)>& toScreen, Color tint) const
{
    if (!_data)
        return;
    Color drawTint = tint * _color * material().TintValue();
    SpriteMaterial values = material().DrawValues();
    for (size_t si = 0; si < _data->slots.size(); ++si)
    {
        const SkeletonData::Attachment* att = SlotAttachment(si);
        if (!att)
            continue;
        const Vector2 c = BoneModel(static_cast<size_t>(_data->slots[si].bone)) + att->offset;
        const Vector2 size = att->size.x > 0 ? att->size : Vector2{defaultAttachmentSize, defaultAttachmentSize};
        const float rot = att->rotation * Deg2Rad;
        // Half axes turned by the rotation. A 4 by 2 attachment at 90 degrees gets ax = (0, 2) and
        // ay = (-1, 0).
        const Vector2 ax{size.x * 0.5f * std::cos(rot), size.x * 0.5f * std::sin(rot)};
        const Vector2 ay{-size.y * 0.5f * std::sin(rot), size.y * 0.5f * std::cos(rot)};
        SpriteDraw d;
        d.sprite = att->sprite;
        d.quad.corners = {toScreen(c - ax - ay), toScreen(c + ax - ay), toScreen(c + ax + ay), toScreen(c - ax + ay)};
        d.tint = drawTint * att->color;
        d.material = values;
        painter.DrawSprite(d);
    }
}

// Unlike DrawMapped, this places the corners through the transform and the camera. It draws
// nothing while _drawnByCanvas is set.
void SkeletonView::Draw(Painter& painter, const Camera& camera)
{
    if (!_data || _drawnByCanvas)
        return;
    Color tint = _color * material().TintValue();
    SpriteMaterial values = material().DrawValues();
    for (size_t si = 0; si < _data->slots.size(); ++si)
    {
        const SkeletonData::Attachment* att = SlotAttachment(si);
        if (!att)
            continue;
        const auto corners = AttachmentCorners(*att, si);
        SpriteDraw d;
        d.sprite = att->sprite;
        d.quad.corners = {ToScreen(camera, corners[0]), ToScreen(camera, corners[1]), ToScreen(camera, corners[2]),
                          ToScreen(camera, corners[3])};
        d.tint = tint * att->color;
        d.material = values;
        painter.DrawSprite(d);
    }
}
} // namespace Engine
