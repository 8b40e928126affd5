#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/FlatMap.h"
#include "engine/base/Interned.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Vec2.h"
#include "engine/storage/Assets.h"

namespace Engine {

/// One value of a configuration file, on its way into a plain struct. A record reads itself:
///
///     void DashBaseStats::Read(Engine::ConfigReader& in) {
///         in.Required("Distance", Distance);
///         in.Optional("Cooldown", Cooldown);
///         in.Check(Distance > 0, "Distance", "must be above 0");
///     }
///
/// A missing entry, a key that nobody read, a value of the wrong kind or a failed check throws `AssetError` with
/// "file: path.to.entry: what is wrong". Enumeration members, sprites and clips are written by name, colours as
/// "rrggbb", vectors as [x, y], curves as [[time, value], ...] and tables as objects, which keep their order.
class ConfigReader {
public:
    /// Parses a file among the assets, and hands its top value to `read`.
    static void Open(std::string_view file, const std::function<void(ConfigReader&)>& read);
    static void Parse(std::string_view file, std::string_view text, const std::function<void(ConfigReader&)>& read);

    template <class T>
    void Required(std::string_view key, T& out) {
        if (!Optional(key, out)) Fail(key, "is missing");
    }

    /// Leaves the default in `out` when the key is absent, and says whether it was there.
    template <class T>
    bool Optional(std::string_view key, T& out) {
        return Entry(key, [&](ConfigReader& entry) { entry.Into(out); });
    }

    void Check(bool holds, std::string_view key, std::string_view problem) const {
        if (!holds) Fail(key, problem);
    }

    /// An empty key blames this value itself.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    // For records whose shape depends on what they hold.
    bool Entry(std::string_view key, const std::function<void(ConfigReader&)>& read);
    void EachEntry(const std::function<void(std::string_view key, ConfigReader&)>& read);
    void EachElement(const std::function<void(ConfigReader&)>& read);

    void Into(bool& out);
    void Into(int& out);
    void Into(float& out);
    void Into(std::string& out);
    void Into(Vec2& out);
    void Into(Color& out);
    void Into(Curve& out);

    template <NamedEnum E>
    void Into(E& out) {
        out = KeyFrom<E>(Text());
    }

    template <class Kind>
    void Into(Interned<Kind>& out) {
        out = Interned<Kind>(Text());
    }

    template <class T>
    void Into(std::optional<T>& out) {
        Into(out.emplace());
    }

    template <class T>
    void Into(std::vector<T>& out) {
        out.clear();
        EachElement([&](ConfigReader& element) { element.Into(out.emplace_back()); });
    }

    template <class Key, class T>
    void Into(FlatMap<Key, T>& out) {
        out.Clear();
        EachEntry([&](std::string_view key, ConfigReader& entry) { entry.Into(out[entry.KeyFrom<Key>(key)]); });
    }

    template <class Record>
    auto Into(Record& out) -> decltype(out.Read(*this)) {
        out.Read(*this);
    }

private:
    struct Value;

    ConfigReader(const Value& value, std::string_view file, std::string path)
        : _value(value), _file(file), _path(std::move(path)) {}

    template <class Key>
    Key KeyFrom(std::string_view name) const {
        if constexpr (NamedEnum<Key>) {
            if (const auto member = ParseEnum<Key>(name)) return *member;
            Fail({}, fmt::format("\"{}\" is not a member of {}", name, DeclarationOf(Key{}).TypeName));
        } else {
            return Key(name);
        }
    }

    std::string Text();
    std::string PathTo(std::string_view key) const;
    static void Visit(const Value& value, std::string_view file, std::string path,
                      const std::function<void(ConfigReader&)>& read);

    const Value& _value;
    std::string_view _file;
    std::string _path;
    std::vector<std::string_view> _keysRead;
};

template <class T>
T LoadConfig(std::string_view file) {
    T loaded{};
    ConfigReader::Open(file, [&](ConfigReader& in) { in.Into(loaded); });
    return loaded;
}

} // namespace Engine
