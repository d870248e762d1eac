/*
 * Turns JSON animation files into shared, read-only skeleton and frame-animator data. Both Load
 * functions hand their own Parse to LoadCached, which locates the file, reads it whole, parses it
 * and remembers the outcome by path. The Parse functions work on text alone and build a document
 * section by section, because later sections refer by name to entries of earlier ones. Skeleton
 * references become indices, while controller references stay strings that are checked to exist.
 * An exception leaves Parse uncaught, but Load logs it and returns null, so users of Load must
 * test the pointer.
 */
#include "AnimationData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/Error.h"
#include "Engine/JsonFields.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
using nlohmann::json;

using Reader = JsonFields;

std::filesystem::path AnimationsDir()
{
    // Application::Current() is asked only after Exists() confirms there is one. With no
    // application, or one with an empty assets directory, the path falls back to the source tree
    // set at build time.
    if (Application::Exists() && !Application::Current().assetsDir().empty())
        return Application::Current().assetsDir() / "animations";
    return std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets" / "animations";
}

// The caller owns the cache, so each data type keeps a separate one. Nothing here locks it, so
// calls sharing a cache must not overlap on different threads.
template <class T, class ParseFn>
std::shared_ptr<const T> LoadCached(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& name,
                                    const char* suffix, ParseFn parse)
{
    std::filesystem::path file = AnimationsDir() / (name + suffix);
    // The key is the full path rather than the bare name, so the same name under another assets
    // directory gets its own entry.
    std::string key = file.string();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    // Stays null if the file can't be opened or parse throws.
    std::shared_ptr<const T> result;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Log::Error("Animation data " + file.string() + " not found");
    else
    {
        std::stringstream ss;
        ss << in.rdbuf();
        try
        {
            // The text is a temporary that dies at the end of this statement, so parse must copy
            // what it keeps and not hold on to its string_view.
            result = std::make_shared<const T>(parse(ss.str(), file.string()));
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Animation data error: ") + e.what());
        }
    }
    // Failures are stored too: a missing or broken file is logged once, and later calls get the
    // cached null without touching the disk. A file repaired while the program runs is therefore
    // not picked up under the same key.
    cache[key] = result;
    return result;
}
} // namespace

namespace SkeletonData
{
// Linear search that returns the first match, or -1 if there is none. Parse also calls it on a
// half-built skeleton, where it sees only the bones added so far.
int Skeleton::BoneIndex(std::string_view n) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n)
            return static_cast<int>(i);
    return -1;
}

// The order bones, slots, skins, animations matters: slots and animations look up bones, and skins
// look up slots.
Skeleton Parse(std::string_view text, const std::string& source)
{
    Reader r{source};
    json root = r.Parse(text);
    r.Object(root, "(root)");
    Skeleton s;
    if (!root.contains("bones") || !root["bones"].is_array() || root["bones"].empty())
        r.Fail("bones", "expected a list of bones, the first being the root");
    for (size_t i = 0; i < root["bones"].size(); ++i)
    {
        const json& b = r.Object(root["bones"][i], "bones[" + std::to_string(i) + "]");
        std::string path = "bones[" + std::to_string(i) + "]";
        Bone bone;
        // A missing name is passed on as a JSON null, so an absent field goes through the same
        // check, with the same path, as a mistyped one.
        bone.name = r.String(b.value("name", json()), path + ".name");
        if (b.contains("parent"))
        {
            // The bone itself isn't in the list yet, so a parent index is always lower than the
            // child's and cycles can't form. For root, arm (parent root) and hand (parent arm),
            // arm gets 0 and hand gets 1. Reordering the file so that hand precedes arm makes the
            // load fail.
            bone.parent = s.BoneIndex(r.String(b["parent"], path + ".parent"));
            if (bone.parent < 0)
                r.Fail(path + ".parent", "names no bone listed before it");
        }
        if (b.contains("position"))
            bone.position = r.Vec2(b["position"], path + ".position");
        s.bones.push_back(bone);
    }
    if (root.contains("slots"))
        for (size_t i = 0; i < root["slots"].size(); ++i)
        {
            std::string path = "slots[" + std::to_string(i) + "]";
            const json& j = r.Object(root["slots"][i], path);
            Slot slot;
            slot.name = r.String(j.value("name", json()), path + ".name");
            // A slot without a bone hangs on bone 0, the root, which exists because an empty bone
            // list was rejected above.
            slot.bone = j.contains("bone") ? s.BoneIndex(r.String(j["bone"], path + ".bone")) : 0;
            if (slot.bone < 0)
                r.Fail(path + ".bone", "unknown bone");
            s.slots.push_back(slot);
        }
    auto slotIndex = [&](const std::string& n) {
        for (size_t i = 0; i < s.slots.size(); ++i)
            if (s.slots[i].name == n)
                return static_cast<int>(i);
        return -1;
    };
    if (root.contains("skins"))
        for (auto& [skin, slots] : r.Object(root["skins"], "skins").items())
            for (auto& [slot, a] : r.Object(slots, "skins." + skin).items())
            {
                std::string path = "skins." + skin + "." + slot;
                int si = slotIndex(slot);
                // The index is used as a key below, so this relies on Fail not returning.
                if (si < 0)
                    r.Fail(path, "unknown slot");
                r.Object(a, path);
                Attachment att;
                att.sprite = r.String(a.value("sprite", json()), path + ".sprite");
                if (a.contains("position"))
                    att.offset = r.Vec2(a["position"], path + ".position");
                if (a.contains("size"))
                    att.size = r.Vec2(a["size"], path + ".size");
                if (a.contains("rotation"))
                    att.rotation = r.Number(a["rotation"], path + ".rotation");
                // Attachments are keyed by slot index, not name: with slots body and head, an
                // attachment for head lands under 1. The skin's entry is created here, so a skin
                // that lists no slots leaves no entry at all.
                s.skins[skin][si] = att;
            }
    if (root.contains("animations"))
        for (auto& [name, a] : r.Object(root["animations"], "animations").items())
        {
            std::string path = "animations." + name;
            r.Object(a, path);
            Animation anim;
            anim.duration = r.Number(a.value("duration", json()), path + ".duration");
            // Written as a negated comparison so that NaN would be refused along with zero and
            // negative values.
            if (!(anim.duration > 0))
                r.Fail(path + ".duration", "must be above 0");
            if (a.contains("loop"))
                anim.loop = r.Bool(a["loop"], path + ".loop");
            if (a.contains("events"))
                for (size_t i = 0; i < a["events"].size(); ++i)
                {
                    std::string p = path + ".events[" + std::to_string(i) + "]";
                    const json& e = r.Object(a["events"][i], p);
                    anim.events.emplace_back(r.Number(e.value("time", json()), p + ".time"),
                                             r.String(e.value("name", json()), p + ".name"));
                }
            // Sorted by time so the file may list events in any order. The sort is stable, so
            // events at the same time keep their file order: a at 0.5, b at 0.2, c at 0.5 becomes
            // b, a, c.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](auto& x, auto& y) { return x.first < y.first; });
            if (a.contains("bones"))
                for (auto& [bone, keys] : r.Object(a["bones"], path + ".bones").items())
                {
                    int bi = s.BoneIndex(bone);
                    std::string p = path + ".bones." + bone;
                    if (bi < 0)
                        r.Fail(p, "unknown bone");
                    if (!keys.is_array())
                        r.Fail(p, "expected [[time, [x, y]], ...]");
                    for (size_t i = 0; i < keys.size(); ++i)
                    {
                        std::string kp = p + "[" + std::to_string(i) + "]";
                        if (!keys[i].is_array() || keys[i].size() != 2)
                            r.Fail(kp, "expected [time, [x, y]]");
                        anim.bones[bi].push_back({r.Number(keys[i][0], kp + "[0]"), r.Vec2(keys[i][1], kp + "[1]")});
                    }
                    // Keys end up in ascending time, with equal times left in file order. The
                    // index operator also creates the entry for a bone whose key list is empty, so
                    // readers can meet a bone with no keys.
                    std::stable_sort(anim.bones[bi].begin(), anim.bones[bi].end(),
                                     [](const Key& x, const Key& y) { return x.time < y.time; });
                }
            s.animations[name] = std::move(anim);
        }
    return s;
}

std::shared_ptr<const Skeleton> Load(const std::string& name)
{
    // Lives until the program ends, so a loaded skeleton stays in memory even when no caller holds
    // it.
    static std::map<std::string, std::shared_ptr<const Skeleton>> cache;
    return LoadCached<Skeleton>(cache, name, ".skeleton.json", [&](std::string_view text, const std::string& source) {
        Skeleton s = Parse(text, source);
        // Parse sees only text and a source label, so the name is filled in here, before the
        // object becomes const.
        s.name = name;
        return s;
    });
}
} // namespace SkeletonData

namespace FrameAnimatorData
{
Controller Parse(std::string_view text, const std::string& source)
{
    Reader r{source};
    json root = r.Parse(text);
    r.Object(root, "(root)");
    Controller c;
    if (root.contains("parameters"))
        for (auto& [name, p] : r.Object(root["parameters"], "parameters").items())
        {
            std::string path = "parameters." + name;
            r.Object(p, path);
            Parameter param;
            std::string type = r.String(p.value("type", json()), path + ".type");
            // Integers share the float type; the distinction is not kept after parsing.
            if (type == "float" || type == "int")
                param.type = Parameter::Type::Float;
            else if (type == "bool")
                param.type = Parameter::Type::Bool;
            else if (type == "trigger")
                param.type = Parameter::Type::Trigger;
            else
                r.Fail(path + ".type", "expected float, int, bool or trigger");
            // Every default is stored as a number, with true as 1 and false as 0. The form follows
            // the JSON value, not the declared type.
            if (p.contains("default"))
                param.value = p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f)
                                                        : r.Number(p["default"], path + ".default");
            c.parameters[name] = param;
        }
    if (!root.contains("states") || !root["states"].is_object() || root["states"].empty())
        r.Fail("states", "expected an object of states by name");
    for (auto& [name, j] : root["states"].items())
    {
        std::string path = "states." + name;
        r.Object(j, path);
        State s;
        s.name = name;
        if (j.contains("length"))
            s.length = r.Number(j["length"], path + ".length");
        // Checks the final value, whether it came from the file or is State's own default.
        if (!(s.length > 0))
            r.Fail(path + ".length", "must be above 0");
        if (j.contains("loop"))
            s.loop = r.Bool(j["loop"], path + ".loop");
        if (j.contains("next"))
            s.next = r.String(j["next"], path + ".next");
        if (j.contains("speedParameter"))
            s.speedParameter = r.String(j["speedParameter"], path + ".speedParameter");
        if (j.contains("frames"))
            for (size_t i = 0; i < j["frames"].size(); ++i)
                s.frames.push_back(r.String(j["frames"][i], path + ".frames[" + std::to_string(i) + "]"));
        if (j.contains("events"))
            for (size_t i = 0; i < j["events"].size(); ++i)
            {
                std::string p = path + ".events[" + std::to_string(i) + "]";
                const json& e = r.Object(j["events"][i], p);
                s.events.push_back({r.Number(e.value("time", json()), p + ".time"),
                                    r.String(e.value("function", json()), p + ".function")});
            }
        c.states[name] = std::move(s);
    }
    // Without an explicit default, the first entry of c.states is taken; begin() is valid because
    // empty states were refused above. File order plays no part, since nlohmann::json does not
    // preserve the order of object keys, so name the default when it matters.
    c.defaultState =
        root.contains("defaultState") ? r.String(root["defaultState"], "defaultState") : c.states.begin()->first;
    if (!c.states.contains(c.defaultState))
        r.Fail("defaultState", "names no state");
    // Done after all states are read, because a state may name one that is parsed later. An empty
    // next means none was given and is left alone.
    for (auto& [name, s] : c.states)
        if (!s.next.empty() && !c.states.contains(s.next))
            r.Fail("states." + name + ".next", "names no state");
    if (root.contains("transitions"))
        for (size_t i = 0; i < root["transitions"].size(); ++i)
        {
            std::string path = "transitions[" + std::to_string(i) + "]";
            const json& j = r.Object(root["transitions"][i], path);
            Transition t;
            // A transition without a source gets "Any", a reserved word that is accepted below
            // without a state of that name.
            t.from = r.String(j.value("from", json("Any")), path + ".from");
            t.to = r.String(j.value("to", json()), path + ".to");
            if (!c.states.contains(t.to))
                r.Fail(path + ".to", "names no state");
            if (t.from != "Any" && !c.states.contains(t.from))
                r.Fail(path + ".from", "names no state");
            // Call it only after contains(key): j is const, and indexing a const json object with
            // a missing key is undefined behaviour.
            auto param = [&](const char* key) {
                std::string n = r.String(j[key], path + "." + key);
                if (!c.parameters.contains(n))
                    r.Fail(path + "." + key, "names no parameter");
                return n;
            };
            // The conditions are read independently, so one transition may carry several; those
            // left out keep Transition's defaults.
            if (j.contains("trigger"))
                t.trigger = param("trigger");
            if (j.contains("bool"))
                t.boolParameter = param("bool");
            if (j.contains("value"))
                t.boolValue = r.Bool(j["value"], path + ".value");
            if (j.contains("float"))
                t.floatParameter = param("float");
            if (j.contains("greater"))
                t.greater = r.Number(j["greater"], path + ".greater");
            if (j.contains("less"))
                t.less = r.Number(j["less"], path + ".less");
            if (j.contains("atEnd"))
                t.atEnd = r.Bool(j["atEnd"], path + ".atEnd");
            // Transitions keep their file order.
            c.transitions.push_back(t);
        }
    return c;
}

std::shared_ptr<const Controller> Load(const std::string& name)
{
    // Separate from the skeleton cache, and likewise kept for the whole run; repeated loads of one
    // name share a single Controller.
    static std::map<std::string, std::shared_ptr<const Controller>> cache;
    return LoadCached<Controller>(cache, name, ".animator.json", [&](std::string_view text, const std::string& source) {
        Controller c = Parse(text, source);
        c.name = name;
        return c;
    });
}
} // namespace FrameAnimatorData
} // namespace Engine
