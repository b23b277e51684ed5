/*
 * Wraps a parsed document so that a missing key or a value of another kind needs no check by the
 * caller. Each `Json` points to one value and shares ownership of the whole tree. Lookups return
 * further pointers into it, or an empty `Json`, which `Unwrap` reads as null.
 */
#include "engine/storage/json.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Values are only ever pointed to: the library parses and frees without recursion, but copies with it.
const nlohmann::json& Unwrap(const std::shared_ptr<const void>& value) {
    static const nlohmann::json missing;
    return value ? *static_cast<const nlohmann::json*>(value.get()) : missing;
}

}  // namespace

Result<Json> Json::Parse(std::string_view text, int deepest) {
    struct TooDeep {};
    // The depth of a start is that of the arrays and objects around it.
    const auto guard = [deepest](int depth, nlohmann::json::parse_event_t event, const nlohmann::json&) {
        using enum nlohmann::json::parse_event_t;
        // The outermost start has depth 0: with `deepest` 1, "[1]" passes and the inner start of
        // "[[1]]" throws. Returning false would only drop the value and parse on.
        if ((event == object_start || event == array_start) && depth >= deepest) throw TooDeep{};
        return true;
    };
    try {
        auto parsed = deepest == std::numeric_limits<int>::max() ? nlohmann::json::parse(text)
                                                                 : nlohmann::json::parse(text, guard);
        return Json(std::make_shared<const nlohmann::json>(std::move(parsed)));
    } catch (const nlohmann::json::exception& error) {
        return Failure{std::string("broken JSON: ") + error.what()};
    } catch (const TooDeep&) {
        return Failure{fmt::format("JSON nested deeper than {} levels", deepest)};
    }
}

Json::operator bool() const {
    return !Unwrap(value).is_null();
}

bool Json::IsObject() const {
    return Unwrap(value).is_object();
}

Json Json::operator[](std::string_view key) const {
    const auto& json = Unwrap(value);
    const auto found = json.find(key);
    // The new pointer shares the owner of the document but points to the member, so the tree lives
    // as long as any part is held.
    return found == json.end() ? Json() : Json({value, &*found});
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (const auto& json = Unwrap(value); json.is_array()) {
        for (const auto& item : json) items.push_back(Json({value, &item}));
    }
    return items;
}

std::string Json::String(std::string_view fallback) const {
    const auto& json = Unwrap(value);
    return json.is_string() ? json.get<std::string>() : std::string(fallback);
}

int Json::Int(int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = Number(fallback);
    // Checked first, as converting a number out of range is undefined. 2.9 gives 2, and 3000000000
    // gives the fallback.
    return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

double Json::Number(double fallback) const {
    const auto& json = Unwrap(value);
    return json.is_number() ? json.get<double>() : fallback;
}

bool Json::Bool(bool fallback) const {
    const auto& json = Unwrap(value);
    return json.is_boolean() ? json.get<bool>() : fallback;
}

std::string JsonQuoted(std::string_view text) {
    // Bytes that are not UTF-8 become replacement characters; by default `dump` would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
