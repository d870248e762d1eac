/*
 * Reads sprite definitions from JSON into one process-wide catalogue and answers lookups by name.
 * Instance checks on each call whether the loaded data still matches the application's assets
 * folder; if not, it runs LoadFile on sprites.json and then merges the neighbouring catalogues.
 * Text goes through Parse, which hands each record to Reader, and a bad field ends the parse with
 * an error naming its path. The sprite list is kept sorted by name because Find and MergeFrom use
 * binary search. A generation counter rises when the contents are replaced, so data derived from
 * them can be checked for staleness.
 */
#include "Engine/SpriteCatalogue.h"

#include <algorithm>
#include <fstream>
#include <set>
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

// Keeps the catalogue together with where it came from, so Instance can tell whether it is still
// current without touching the disk.
struct Loaded
{
    SpriteCatalogue catalogue;
    std::filesystem::path source;
    bool loaded = false;
    std::string error;
    /// The assets folder the catalogue was taken from ("" after an explicit LoadFile, which then stays).
    std::string assets;
    // While set, Instance returns the catalogue whatever the assets folder is. LoadFile sets it,
    // and Instance clears it again after its own call to LoadFile.
    bool explicitFile = false;
    // Starts at 1, so a caller that remembers 0 finds its first comparison out of date.
    uint64_t generation = 1;
};
Loaded& State()
{
    static Loaded state;
    return state;
}

/// The catalogue's own records, over the engine's field reader.
class Reader : public JsonFields
{
public:
    using JsonFields::JsonFields;

    // Fills one shape, taking defaults from the sprite's size, which must therefore be read first.
    // With only a type given, a 100 x 60 sprite yields centre (50, 30), size (100, 60), radius 30,
    // inner radius 15 and corner 12. The reads after each Fail rely on it not returning.
    SpriteShape Shape(const json& j, const std::string& path, const SpriteInfo& sprite) const
    {
        if (!j.is_object())
            Fail(path, "expected an object");
        SpriteShape s;
        if (!j.contains("type") || !j["type"].is_string())
            Fail(path + ".type", "expected one of rect, roundedRect, circle, ellipse, polygon, ring, star");
        std::string type = j["type"].get<std::string>();
        static const std::pair<const char*, SpriteShape::Kind> kinds[] = {
            {"rect", SpriteShape::Kind::Rect},       {"roundedRect", SpriteShape::Kind::RoundedRect},
            {"circle", SpriteShape::Kind::Circle},   {"ellipse", SpriteShape::Kind::Ellipse},
            {"polygon", SpriteShape::Kind::Polygon}, {"ring", SpriteShape::Kind::Ring},
            {"star", SpriteShape::Kind::Star},
        };
        bool known = false;
        for (auto& [name, kind] : kinds)
            if (type == name)
            {
                s.kind = kind;
                known = true;
            }
        if (!known)
            Fail(path + ".type", "unknown shape \"" + type + "\"");
        static const std::set<std::string> fields{"type",   "center",  "size",        "radius",   "innerRadius",
                                                  "corner", "points",  "rotation",    "vertices", "color",
                                                  "color2", "outline", "innerOutline"};
        // A misspelt field is an error here; otherwise its default would be used without notice.
        for (auto& [key, value] : j.items())
            if (!fields.contains(key))
                Fail(path + "." + key, "unknown field");

        s.center = j.contains("center") ? Vec2(j["center"], path + ".center") : sprite.size * 0.5f;
        s.size = j.contains("size") ? Vec2(j["size"], path + ".size") : sprite.size;
        float half = std::min(sprite.size.x, sprite.size.y) * 0.5f;
        s.radius = j.contains("radius") ? PositiveNumber(j["radius"], path + ".radius") : half;
        s.innerRadius = j.contains("innerRadius") ? Number(j["innerRadius"], path + ".innerRadius") : s.radius * 0.5f;
        // Zero is allowed, but the inner radius must stay strictly below the radius: with radius
        // 30, 29.9 passes and 30 fails.
        if (s.innerRadius < 0 || s.innerRadius >= s.radius)
        {
            if (j.contains("innerRadius"))
                Fail(path + ".innerRadius", "must be at least 0 and below radius");
        }
        s.corner = j.contains("corner") ? Number(j["corner"], path + ".corner") : std::min(s.size.x, s.size.y) * 0.2f;
        // The integer test comes first because get<int> would cut 5.5 down to 5 and accept it.
        // Both 3 and 64 are valid.
        if (j.contains("points"))
        {
            if (!j["points"].is_number_integer() || j["points"].get<int>() < 3 || j["points"].get<int>() > 64)
                Fail(path + ".points", "expected a whole number from 3 to 64");
            s.points = j["points"].get<int>();
        }
        if (j.contains("rotation"))
            s.rotation = Number(j["rotation"], path + ".rotation");
        // Vertices are read for polygons only; on another kind the field passes the name check
        // above and is ignored.
        if (s.kind == SpriteShape::Kind::Polygon)
        {
            if (!j.contains("vertices") || !j["vertices"].is_array() || j["vertices"].size() < 3)
                Fail(path + ".vertices", "a polygon needs at least 3 vertices [[x, y], ...]");
            for (size_t i = 0; i < j["vertices"].size(); ++i)
                s.vertices.push_back(Vec2(j["vertices"][i], path + ".vertices[" + std::to_string(i) + "]"));
        }
        s.color = j.contains("color") ? Colour(j["color"], path + ".color") : Color::white();
        // Falls back to the first colour, so this must come after color has been read.
        s.color2 = j.contains("color2") ? Colour(j["color2"], path + ".color2") : s.color;
        // An absent key leaves the colour and width as the struct initialised them. A present
        // object without a width gets 2 pixels, and a width of 0 is accepted.
        auto outline = [&](const char* key, Color& color, float& width) {
            if (!j.contains(key))
                return;
            const json& o = j[key];
            std::string p = path + "." + key;
            if (!o.is_object())
                Fail(p, "expected {\"color\": ..., \"width\": ...}");
            if (o.contains("color"))
                color = Colour(o["color"], p + ".color");
            width = o.contains("width") ? Number(o["width"], p + ".width") : 2.0f;
            if (width < 0)
                Fail(p + ".width", "must not be negative");
        };
        outline("outline", s.outlineColor, s.outlineWidth);
        outline("innerOutline", s.innerOutlineColor, s.innerOutlineWidth);
        return s;
    }

    SpriteInfo Sprite(const std::string& name, const json& j, const std::string& path) const
    {
        if (!j.is_object())
            Fail(path, "expected an object");
        static const std::set<std::string> fields{"size", "pixelsPerUnit", "pivot", "border", "shapes"};
        for (auto& [key, value] : j.items())
            if (!fields.contains(key))
                Fail(path + "." + key, "unknown field");
        SpriteInfo s;
        s.name = name;
        // The size has to be settled before the shapes at the end, which derive their defaults
        // from it. The upper limit equals the largest side Rasterise draws.
        if (j.contains("size"))
        {
            s.size = Vec2(j["size"], path + ".size");
            if (s.size.x < 1 || s.size.y < 1 || s.size.x > 2048 || s.size.y > 2048)
                Fail(path + ".size", "each side must be from 1 to 2048 pixels");
        }
        if (j.contains("pixelsPerUnit"))
            s.pixelsPerUnit = PositiveNumber(j["pixelsPerUnit"], path + ".pixelsPerUnit");
        if (j.contains("pivot"))
            s.pivot = Vec2(j["pivot"], path + ".pivot");
        if (j.contains("border"))
        {
            const json& b = j["border"];
            if (!b.is_array() || b.size() != 4)
                Fail(path + ".border", "expected [left, bottom, right, top]");
            for (int i = 0; i < 4; ++i)
            {
                s.border[i] = Number(b[i], path + ".border[" + std::to_string(i) + "]");
                if (s.border[i] < 0)
                    Fail(path + ".border[" + std::to_string(i) + "]", "must not be negative");
            }
        }
        if (!j.contains("shapes") || !j["shapes"].is_array())
            Fail(path + ".shapes", "expected a list of shapes");
        // The index becomes part of the path, so an error can point at
        // sprites.coin.shapes[2].radius. The list may be empty.
        for (size_t i = 0; i < j["shapes"].size(); ++i)
            s.shapes.push_back(Shape(j["shapes"][i], path + ".shapes[" + std::to_string(i) + "]", s));
        return s;
    }
};
} // namespace

// Builds a separate catalogue and leaves the shared state alone, so a failure part way through
// changes nothing the caller already holds. Root keys other than "sprites" are not checked.
SpriteCatalogue SpriteCatalogue::Parse(std::string_view text, const std::string& source)
{
    Reader reader(source);
    json root = reader.Parse(text);
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object())
        reader.Fail("sprites", "expected an object of sprites by name");
    SpriteCatalogue catalogue;
    for (auto& [name, value] : root["sprites"].items())
        catalogue._sprites.push_back(reader.Sprite(name, value, "sprites." + name));
    // Find and MergeFrom depend on this order; their comparisons must stay the same as this one.
    std::sort(catalogue._sprites.begin(), catalogue._sprites.end(),
              [](const SpriteInfo& a, const SpriteInfo& b) { return a.name < b.name; });
    return catalogue;
}

// Replaces the shared catalogue with one file and pins it as the explicit choice. A file that
// can't be opened only logs a warning and leaves the catalogue empty, while a parse error is
// thrown to the caller.
void SpriteCatalogue::LoadFile(const std::filesystem::path& file)
{
    auto& state = State();
    // The bookkeeping is done before any reading, so a file that is missing or fails to parse
    // still counts as loaded and isn't read again by the next Instance call.
    state.loaded = true;
    state.explicitFile = true;
    state.source = file;
    state.error.clear();
    // Raised even when the load fails, because the old sprites are dropped in that case too.
    ++state.generation;
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        state.catalogue = SpriteCatalogue{};
        Log::Warning("Sprite catalogue " + file.string() + " not found; every sprite draws as a placeholder");
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Emptied first because Parse may throw before the assignment below, which would otherwise
    // leave the previous file's sprites in place.
    state.catalogue = SpriteCatalogue{};
    state.catalogue = Parse(ss.str(), file.string());
}

// Only marks the catalogue as stale and lifts an explicit choice. The reading happens in the next
// Instance call, provided an assets folder is known by then.
void SpriteCatalogue::Reload()
{
    auto& state = State();
    state.loaded = false;
    state.explicitFile = false;
    state.assets.clear();
}

SpriteCatalogue& SpriteCatalogue::Instance()
{
    auto& state = State();
    // Called for every sprite drawn: compare the assets folder as a string before building any path.
    const std::string* assets = nullptr;
    if (Application::Exists() && !Application::Current().assetsDir().empty())
        assets = &Application::Current().assetsDir().native();
    // An explicit file wins, and without an assets folder whatever is loaded stays. Otherwise the
    // data is current only while the folder is the one it was read from.
    if (state.loaded && (state.explicitFile || !assets || *assets == state.assets))
        return state.catalogue;
    if (!assets)
    {
        // The stored assets folder is untouched here, so once the application supplies a different
        // one, the test above fails and its catalogue is read.
        state.loaded = true;
        return state.catalogue;
    }
    std::filesystem::path wanted = std::filesystem::path(*assets) / "sprites.json";
    try
    {
        LoadFile(wanted);
        // LoadFile has just marked the file as explicit; left set, a later change of assets folder
        // would be ignored.
        state.explicitFile = false;
        state.assets = *assets;
        // Further catalogues beside it (ui_sprites.json, city_sprites.json, ...), merged in name order.
        std::vector<std::filesystem::path> extra;
        std::error_code ec;
        // With the error code overload, a folder that can't be opened gives an empty range instead
        // of an exception, so no extra catalogues are merged.
        for (const auto& entry : std::filesystem::directory_iterator(*assets, ec))
        {
            const std::string name = entry.path().filename().string();
            // The suffix has 13 characters, so the length test demands at least one before it. The
            // main sprites.json lacks the underscore and isn't picked up twice.
            if (entry.is_regular_file() && name.size() > 13 && name.ends_with("_sprites.json"))
                extra.push_back(entry.path());
        }
        // Directory order is unspecified. Sorting makes the winner of a name clash the same on
        // each run.
        std::sort(extra.begin(), extra.end());
        for (const auto& file : extra)
        {
            std::ifstream in(file, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            for (const auto& clash : state.catalogue.MergeFrom(Parse(ss.str(), file.string())))
                Log::Error("Sprite catalogue " + file.string() + ": sprite \"" + clash +
                           "\" is already defined; the first definition is kept");
        }
        // LoadFile raised the counter before the extra catalogues were merged, so it is raised
        // again for the final contents.
        ++state.generation;
    }
    catch (const std::exception& e)
    {
        // The game keeps running with placeholders; the error names the file and the field.
        state.explicitFile = false;
        // Recording the folder on failure too stops a broken file from being parsed and logged
        // again for each sprite drawn. Sprites merged before the error stay available.
        state.assets = *assets;
        state.error = e.what();
        Log::Error(std::string("Sprite catalogue error: ") + e.what());
    }
    return state.catalogue;
}

// Adds the sprites whose names are new and returns the names that were already taken. Merging {b,
// c} into {a, c} gives {a, b, c} and returns "c". Pointers obtained from Find may dangle
// afterwards, since the vector can grow and is sorted again.
std::vector<std::string> SpriteCatalogue::MergeFrom(SpriteCatalogue other)
{
    std::vector<std::string> clashes;
    const size_t original = _sprites.size();
    for (auto& sprite : other._sprites)
    {
        // Only the original entries are sorted during the loop, so the search stops before the
        // appended ones. The iterator is rebuilt on each pass because push_back can invalidate it.
        auto end = _sprites.begin() + static_cast<std::ptrdiff_t>(original);
        auto it = std::lower_bound(_sprites.begin(), end, sprite.name,
                                   [](const SpriteInfo& s, const std::string& n) { return s.name < n; });
        if (it != end && it->name == sprite.name)
            clashes.push_back(sprite.name);
        else
            _sprites.push_back(std::move(sprite));
    }
    std::sort(_sprites.begin(), _sprites.end(),
              [](const SpriteInfo& a, const SpriteInfo& b) { return a.name < b.name; });
    return clashes;
}

// Returns null for an unknown name. The pointer refers into the vector, so it must not be kept
// across a load or merge.
const SpriteInfo* SpriteCatalogue::Find(std::string_view name) const
{
    auto it = std::lower_bound(_sprites.begin(), _sprites.end(), name,
                               [](const SpriteInfo& s, std::string_view n) { return s.name < n; });
    // lower_bound gives the first name not below the wanted one, which may be a different name,
    // hence the equality test.
    return it != _sprites.end() && it->name == name ? &*it : nullptr;
}

const SpriteInfo* SpriteCatalogue::Lookup(std::string_view name) const
{
    const SpriteInfo* info = Find(name);
    if (!info)
    {
        // Lives as long as the process, so a name is reported once even if the catalogue is
        // reloaded. The transparent comparator lets a string_view be looked up without building a
        // string.
        static std::set<std::string, std::less<>> warned;
        if (!warned.contains(name))
        {
            warned.emplace(name);
            Log::Warning("Sprite \"" + std::string(name) + "\" is not in the sprite catalogue; drawn as a placeholder");
        }
    }
    return info;
}

std::vector<std::string> SpriteCatalogue::Names() const
{
    std::vector<std::string> out;
    for (auto& s : _sprites)
        out.push_back(s.name);
    return out;
}

// Filled by Instance when its load fails and cleared by LoadFile. An exception from a direct
// LoadFile call goes to the caller and isn't recorded here.
const std::string& SpriteCatalogue::LoadError() { return State().error; }

uint64_t SpriteCatalogue::Generation() { return State().generation; }
} // namespace Engine
