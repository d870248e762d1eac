#pragma once
// The skeletal-animation stand-in: bones, slots drawn as layered sprites, skins, named animations with events.
//
// Data: assets/animations/<skeleton>.skeleton.json (bones, slots, skins, animations; see the sample).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Renderer.h"

namespace Engine
{
namespace SkeletonData
{
struct Skeleton;
struct Attachment;
} // namespace SkeletonData

class SkeletonView : public Renderer
{
public:
    SkeletonView();
    ~SkeletonView() override;

    /// Loads assets/animations/<name>.skeleton.json (cached). A missing or malformed file logs an error naming
    /// the file and the field, and leaves the view empty.
    bool SetSkeleton(const std::string& name);
    const std::string& skeletonName() const { return _skeletonName; }
    bool HasAnimation(const std::string& name) const;
    /// Seconds; 0 for an unknown animation.
    float AnimationDuration(const std::string& name) const;
    std::vector<std::string> AnimationNames() const;

    /// Plays an animation now on a track (0 is the main one). Unknown names log a warning and return false.
    bool SetAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation after the current one on that track ends (or loops once), after `delay` seconds.
    bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void ClearTracks();
    void ClearTrack(int track);
    /// The animation playing on a track ("" when none).
    std::string CurrentAnimation(int track = 0) const;
    /// Seconds into the current animation of a track.
    float TrackTime(int track = 0) const;
    /// Multiplies the speed of every track; default 1.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float value) { _timeScale = value; }
    /// Follows unscaled time instead of game time.
    bool unscaledTime() const { return _unscaled; }
    void SetUnscaledTime(bool value) { _unscaled = value; }

    /// The skin in use: one named skin, or several combined (later ones win per slot). Unknown names warn.
    void SetSkin(const std::string& name);
    void SetSkins(const std::vector<std::string>& names);
    const std::vector<std::string>& skins() const { return _skins; }
    bool HasSkin(const std::string& name) const;
    /// Bones back to their set-up positions; the tracks keep playing.
    void SetToSetupPose();

    bool HasBone(const std::string& name) const;
    /// World position of a bone (the object's position when unknown).
    Vector3 BoneWorldPosition(const std::string& name) const;

    Color color() const { return _color; }
    void SetColor(Color value) { _color = value; }
    float alpha() const { return _color.a; }
    void SetAlpha(float value) { _color.a = value; }
    /// Sprite size in world units for slots whose attachment gives none.
    float defaultAttachmentSize = 1.0f;

    /// (animation, event name) when an animation passes an event time ("target-1", "attack").
    Event<const std::string&, const std::string&> onEvent;
    /// (animation) each time an animation reaches its end (every loop for looping ones).
    Event<const std::string&> onComplete;
    /// (animation) when an animation starts on a track.
    Event<const std::string&> onStart;

    /// Advances the tracks (the view does this each update; tests and tools may call it).
    void Advance(float seconds);

    Rect bounds() const override;
    void Draw(Painter& painter, const Camera& camera) override;

    /// Set while a canvas draws the view (Ui::SkeletonGraphic): the world pass then skips it.
    bool drawnByCanvas() const { return _drawnByCanvas; }
    void SetDrawnByCanvas(bool value) { _drawnByCanvas = value; }
    /// Draws the attachments with model points (skeleton units, the root at 0, 0) mapped to screen pixels by
    /// `toScreen`; the object's transform is not applied.
    void DrawMapped(Painter& painter, const std::function<Vector2(Vector2)>& toScreen, Color tint) const;

protected:
    void OnUpdate() override;

private:
    struct Track
    {
        std::string animation;
        bool loop = false;
        float time = 0.0f;
        struct Queued
        {
            std::string animation;
            bool loop;
            float delay;
        };
        std::vector<Queued> queue;
    };
    Vector2 BoneLocal(size_t bone) const;
    /// The attachment a slot draws (its skins', else the default skin's), or null.
    const SkeletonData::Attachment* SlotAttachment(size_t slot) const;
    /// World corners of an attachment as drawn.
    std::array<Vector3, 4> AttachmentCorners(const SkeletonData::Attachment& att, size_t slot) const;
    Vector2 BoneModel(size_t bone) const;
    Track* GetTrack(int track, bool create);

    std::shared_ptr<const SkeletonData::Skeleton> _data;
    std::string _skeletonName;
    std::vector<Track> _tracks;
    std::vector<std::string> _skins{"default"};
    std::vector<Vector2> _poseOffset;
    float _timeScale = 1.0f;
    bool _unscaled = false;
    bool _drawnByCanvas = false;
    Color _color = Color::white();
};
} // namespace Engine
