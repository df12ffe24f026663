// Reading and writing records as JSON through their field visitor. A record declares its fields
// once:
//     template <class V> void Fields(V& v) { v("stars", stars); v("isTutorial", isTutorial); }
// and ToJson / FromJson serve every stored or configured record with it (level records, saves,
// configuration assets, remote overrides).
//
// Writing keeps declaration order. Reading leaves a missing member's value as it was and ignores
// unknown members; a member of the wrong type or out of range throws JsonFieldError naming the
// field by its path ("serializedTiles[3].parameter2"); a number too large for its member (an
// integer beyond an int, 1e39 for a float) is out of range. Supported members: bool, integers,
// floats, std::string, enumerations (stored as their number), std::vector of any of these, and
// nested records.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

class JsonFieldError : public std::runtime_error {
  public:
    JsonFieldError(const std::string& field, const std::string& problem)
        : std::runtime_error(field.empty() ? problem : field + ": " + problem), field(field) {}

    // Path of the offending member; empty for the document itself.
    const std::string field;
};

namespace json_fields_detail {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

struct Probe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept Record = requires(T& record, Probe& visitor) {
    record.Fields(visitor);
};

inline std::string Describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_float:
            return "a fractional number";
        default:
            return "an integer";
    }
}

inline std::string Member(const std::string& path, const char* name) {
    return path.empty() ? name : path + "." + name;
}

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& json, T& value, const std::string& path);

class Writer {
  public:
    template <class T>
    void operator()(const char* name, const T& value) {
        object[name] = Write(value);
    }
    Json object = Json::object();
};

class Reader {
  public:
    Reader(const Json& object, const std::string& path) : object_(object), path_(path) {}
    template <class T>
    void operator()(const char* name, T& value) {
        const auto member = object_.find(name);
        if (member != object_.end())
            Read(*member, value, Member(path_, name));
    }

  private:
    const Json& object_;
    const std::string& path_;
};

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Writer writer;
        // Fields takes a mutable record so one visitor serves reading and writing; Writer only
        // reads through it.
        const_cast<T&>(value).Fields(writer);
        return std::move(writer.object);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(Write(element));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

template <class T>
void ReadInteger(const Json& json, T& value, const std::string& path) {
    if (!json.is_number_integer())
        throw JsonFieldError(path, "expected an integer, got " + Describe(json));
    const bool fits =
        json.is_number_unsigned()
            ? json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
            : std::in_range<T>(json.get<int64_t>());
    if (!fits)
        throw JsonFieldError(path, "integer " + json.dump() + " is out of range");
    value = json.get<T>();
}

template <class T>
void Read(const Json& json, T& value, const std::string& path) {
    if constexpr (Record<T>) {
        if (!json.is_object())
            throw JsonFieldError(path, "expected an object, got " + Describe(json));
        Reader reader(json, path);
        value.Fields(reader);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array())
            throw JsonFieldError(path, "expected an array, got " + Describe(json));
        T elements(json.size());
        for (size_t i = 0; i < json.size(); ++i)
            Read(json[i], elements[i], path + "[" + std::to_string(i) + "]");
        value = std::move(elements);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadInteger(json, number, path);
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean())
            throw JsonFieldError(path, "expected true or false, got " + Describe(json));
        value = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        ReadInteger(json, value, path);
    } else if constexpr (std::floating_point<T>) {
        if (!json.is_number())
            throw JsonFieldError(path, "expected a number, got " + Describe(json));
        // A float cannot hold every double; an infinity read here would be written back as null.
        const double number = json.get<double>();
        if (!(std::abs(number) <= std::numeric_limits<T>::max()))
            throw JsonFieldError(path, "number " + json.dump() + " is out of range");
        value = static_cast<T>(number);
    } else {
        static_assert(std::same_as<T, std::string>, "no JSON form for this member type");
        if (!json.is_string())
            throw JsonFieldError(path, "expected a string, got " + Describe(json));
        value = json.get<std::string>();
    }
}

}  // namespace json_fields_detail

template <class T>
nlohmann::ordered_json ToJson(const T& record) {
    return json_fields_detail::Write(record);
}

// Reads the members present in json into record; see above for what throws. On an error the
// record is left as it was.
template <class T>
void FromJson(const nlohmann::ordered_json& json, T& record) {
    T read = record;
    json_fields_detail::Read(json, read, "");
    record = std::move(read);
}
