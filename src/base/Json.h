#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json_fwd.hpp>

// One reader and one writer for every record described with BOOST_DESCRIBE_STRUCT. Keys are the field names in
// declaration order and enumerations are integers. Reading matches a key exactly, then ignoring case; a missing key
// leaves the field at its default and an unknown key is ignored. A type with a form of its own supplies
// `ReadJson(JsonView, T&)` and `WriteJson(JsonWriter&, const T&)` in its namespace.

namespace base {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = {});

    /// The same error as seen from the enclosing value.
    JsonError Inside(std::string_view keyOrIndex) const;

private:
    std::string problem;
    std::string path;
};

/// A value inside a JsonDocument. Asking for the wrong kind throws JsonError.
class JsonView {
public:
    explicit JsonView(const nlohmann::json& value) : value(&value) {}

    bool IsNull() const;
    bool IsString() const;
    /// Whether a number anywhere inside is written with a fraction or an exponent, whatever its value.
    bool HasRealNumbers() const;
    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Double() const;
    float Float() const;
    const std::string& String() const;
    size_t Size() const;
    JsonView At(size_t index) const;
    std::optional<JsonView> Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::string Dump() const;

private:
    const nlohmann::json* value;
};

class JsonDocument {
public:
    /// Throws JsonError on malformed or absurdly nested text.
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();

    JsonView Root() const { return JsonView(*root); }

private:
    std::unique_ptr<nlohmann::json> root;
};

class JsonWriter {
public:
    void Raw(std::string_view json);
    void Integer(std::int64_t number);
    /// The shortest text that reads back to the same bits.
    void Real(float number);
    void Real(double number);
    void String(std::string_view string);
    void Key(std::string_view key);
    void Open(char bracket);
    void Close(char bracket);

    std::string Take() { return std::move(text); }

private:
    std::string text;
    bool needsComma = false;
};

/// Any JSON value, carried as text.
struct RawJson {
    std::string text = "null";
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};

template <class T>
concept StringMap = std::is_same_v<typename T::key_type, std::string>;

template <Record T, class Visitor>
void ForEachField(Visitor visitor) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visitor);
}

template <class T>
void Create(std::optional<T>& holder) {
    holder.emplace();
}
template <class T>
void Create(std::shared_ptr<T>& holder) {
    holder = std::make_shared<T>();
}
template <class T>
void Create(std::unique_ptr<T>& holder) {
    holder = std::make_unique<T>();
}

}  // namespace detail

template <class T>
void Read(JsonView json, T& value);

namespace detail {

template <class T>
void ReadField(JsonView object, std::string_view key, T& field) {
    const auto json = object.Find(key);
    try {
        if (json) Read(*json, field);
    } catch (const JsonError& error) {
        throw error.Inside(key);
    }
}

template <class List>
void ReadList(JsonView json, List& list) {
    if constexpr (requires { list.clear(); }) list = List(json.Size());
    if (json.Size() != list.size()) throw JsonError("expected " + std::to_string(list.size()) + " entries");
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            typename List::value_type entry{};
            Read(json.At(i), entry);
            list[i] = std::move(entry);
        } catch (const JsonError& error) {
            throw error.Inside(std::to_string(i));
        }
    }
}

}  // namespace detail

template <class T>
void Read(JsonView json, T& value) {
    if constexpr (std::is_same_v<T, RawJson>) {
        value.text = json.Dump();
    } else if constexpr (detail::Nullable<T>) {
        value.reset();
        if (json.IsNull()) return;
        detail::Create(value);
        Read(json, *value);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.Bool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto max = sizeof(T) < 8 ? std::int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.Float();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.Double();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.String();
    } else if constexpr (Record<T>) {
        detail::ForEachField<T>([&](auto field) { detail::ReadField(json, field.name, value.*field.pointer); });
    } else if constexpr (detail::StringMap<T>) {
        value.clear();
        for (const std::string& key : json.Keys()) detail::ReadField(json, key, value[key]);
    } else {
        detail::ReadList(json, value);
    }
}

template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, RawJson>) {
        writer.Raw(value.text);
    } else if constexpr (detail::Nullable<T>) {
        value ? Write(writer, *value) : writer.Raw("null");
    } else if constexpr (requires { WriteJson(writer, value); }) {
        WriteJson(writer, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Raw(value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Real(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (Record<T>) {
        writer.Open('{');
        detail::ForEachField<T>([&](auto field) {
            writer.Key(field.name);
            Write(writer, value.*field.pointer);
        });
        writer.Close('}');
    } else if constexpr (detail::StringMap<T>) {
        writer.Open('{');
        for (const auto& [key, entry] : value) {
            writer.Key(key);
            Write(writer, entry);
        }
        writer.Close('}');
    } else {
        writer.Open('[');
        for (const auto& entry : value) Write<typename T::value_type>(writer, entry);
        writer.Close(']');
    }
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

/// Throws JsonError, which names the faulty field.
template <class T>
T FromJson(std::string_view text) {
    const JsonDocument document(text);
    if (document.Root().IsNull() && !detail::Nullable<T>) throw JsonError("expected a value");
    T value{};
    Read(document.Root(), value);
    return value;
}

/// For text from outside, where a bad one is an everyday result.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The member's name in an enumeration described with BOOST_DESCRIBE_ENUM; empty for a value that is no member.
template <class Enum>
std::string EnumName(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

}  // namespace base
