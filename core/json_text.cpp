#include "core/json_text.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Line and column (both from 1) of the byte at `position`, as nlohmann counts them.
std::string Where(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, std::min(position, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column =
        lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its "[json.exception.parse_error.101] " label.
std::string WithoutLabel(const std::string& message) {
    const std::size_t end = message.starts_with('[') ? message.find("] ") : std::string::npos;
    return end == std::string::npos ? message : message.substr(end + 2);
}

// Builds the value from the parser's events, keeping the nesting depth and each large object's
// member index on a stack of open containers.
template <class Json>
class Builder {
  public:
    using String = typename Json::string_t;

    explicit Builder(std::string_view text) : text(text) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(typename Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return Put(value); }
    bool number_float(typename Json::number_float_t value, const String&) { return Put(value); }
    bool string(String& value) { return Put(std::move(value)); }
    bool binary(typename Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(String& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::json::exception& error) {
        // 406 is nlohmann's "number overflow"; every other error is a syntax error.
        error_ = error.id == 406
                     ? "number " + token + " at " + Where(text, position) + " is out of range"
                     : WithoutLabel(error.what());
        return false;
    }

    Json Result() { return std::move(root); }
    const std::string& Error() const { return error_; }

  private:
    // Objects smaller than this are searched member by member; larger ones get an index.
    static constexpr std::size_t SMALL_OBJECT = 16;
    using Index = std::unordered_map<std::string, std::size_t>;
    struct Frame {
        Json* value;
        std::unique_ptr<Index> index;
    };

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (frames.size() >= MAX_JSON_DEPTH) {
            error_ = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
            return false;
        }
        frames.push_back({Place(std::move(container)), nullptr});
        return true;
    }

    bool Close() {
        frames.pop_back();
        return true;
    }

    // Stores a value where the parser stands; the address stays valid while it is open, since
    // only the innermost open container grows.
    Json* Place(Json value) {
        if (frames.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& top = frames.back();
        if (top.value->is_array()) {
            auto& array = top.value->template get_ref<typename Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        Json& member = Member(top);
        member = std::move(value);
        return &member;
    }

    Json& Member(Frame& top) {
        auto& members = top.value->template get_ref<typename Json::object_t&>();
        if constexpr (requires { typename Json::object_t::Container; }) {
            // nlohmann's ordered map searches its list on every insertion; this keeps its order.
            auto& list = static_cast<typename Json::object_t::Container&>(members);
            if (!top.index && list.size() >= SMALL_OBJECT) {
                top.index = std::make_unique<Index>();
                for (std::size_t i = 0; i < list.size(); ++i)
                    top.index->emplace(list[i].first, i);
            }
            if (top.index) {
                const auto [known, added] = top.index->try_emplace(key_, list.size());
                if (!added)
                    return list[known->second].second;
            } else {
                for (auto& member : list) {
                    if (member.first == key_)
                        return member.second;
                }
            }
            list.emplace_back(std::move(key_), nullptr);
            return list.back().second;
        } else {
            return members[std::move(key_)];
        }
    }

    std::string_view text;
    Json root;
    std::vector<Frame> frames;
    String key_;
    std::string error_;
};

}  // namespace

template <class Json>
Json ParseJsonText(std::string_view text) {
    Builder<Json> builder(text);
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, true, false))
        throw JsonTextError(builder.Error());
    return builder.Result();
}

template <class Json>
Json ReadJsonText(std::istream& in) {
    std::string text;
    try {
        // A file stream throws from its buffer when reading fails, as it does for a folder.
        text.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure& error) {
        throw JsonTextError(std::string("cannot be read: ") + error.what());
    }
    return ParseJsonText<Json>(text);
}

template nlohmann::ordered_json ParseJsonText(std::string_view);
template nlohmann::json ParseJsonText(std::string_view);
template nlohmann::ordered_json ReadJsonText(std::istream&);
template nlohmann::json ReadJsonText(std::istream&);
