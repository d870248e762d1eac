#pragma once
// The data behind SkeletonView and FrameAnimator, read from assets/animations/.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"

namespace Engine::SkeletonData
{
struct Bone
{
    std::string name;
    int parent = -1;
    Vector2 position;
};
struct Slot
{
    std::string name;
    int bone = 0;
};
struct Attachment
{
    std::string sprite;
    Vector2 offset;
    Vector2 size{0, 0}; // 0: the view's default size
    float rotation = 0.0f;
    Color color = Color::white();
};
struct Key
{
    float time = 0;
    Vector2 offset;
};
struct Animation
{
    float duration = 1.0f;
    bool loop = true;
    std::vector<std::pair<float, std::string>> events; // sorted by time
    std::map<int, std::vector<Key>> bones;             // bone index -> keys sorted by time
};
struct Skeleton
{
    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, std::map<int, Attachment>, std::less<>> skins; // skin -> slot index -> attachment
    std::map<std::string, Animation, std::less<>> animations;
    int BoneIndex(std::string_view name) const;
};
/// Parses a skeleton; throws EngineError naming `source` and the field.
Skeleton Parse(std::string_view json, const std::string& source);
/// Loaded and cached by name from the assets folder; null (logged once) when missing or malformed.
std::shared_ptr<const Skeleton> Load(const std::string& name);
} // namespace Engine::SkeletonData

namespace Engine::FrameAnimatorData
{
struct Event
{
    float time = 0;
    std::string function;
};
struct State
{
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::string next;           // entered when a non-looping clip ends
    std::string speedParameter; // float parameter multiplying the speed
    std::vector<std::string> frames;
    std::vector<Event> events;
};
struct Transition
{
    std::string from; // "Any" from every state
    std::string to;
    std::string trigger;
    std::string boolParameter;
    bool boolValue = true;
    std::string floatParameter;
    float greater = -1e30f;
    float less = 1e30f;
    /// Only once the clip reached its end.
    bool atEnd = false;
};
struct Parameter
{
    enum class Type
    {
        Float,
        Bool,
        Trigger,
    } type = Type::Float;
    float value = 0;
};
struct Controller
{
    std::string name;
    std::string defaultState;
    std::map<std::string, State, std::less<>> states;
    std::vector<Transition> transitions;
    std::map<std::string, Parameter, std::less<>> parameters;
};
Controller Parse(std::string_view json, const std::string& source);
std::shared_ptr<const Controller> Load(const std::string& name);
} // namespace Engine::FrameAnimatorData
