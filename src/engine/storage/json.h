#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// A value in a JSON document, which it keeps alive. What is missing or null is false; what is missing or of
/// another kind reads as the fallback, so `json["a"]["b"].String()` is always safe.
class Json {
public:
    /// Arrays and objects may nest `deepest` levels at most, so that outside text cannot make parsing slow.
    static Result<Json> Parse(std::string_view text, int deepest = std::numeric_limits<int>::max());

    Json() = default;
    explicit operator bool() const;

    bool IsObject() const;
    Json operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<Json> Items() const;

    std::string String(std::string_view fallback = {}) const;
    int Int(int fallback = 0) const;
    double Number(double fallback = 0) const;
    bool Bool(bool fallback = false) const;

private:
    explicit Json(std::shared_ptr<const void> parsed) : value(std::move(parsed)) {}

    std::shared_ptr<const void> value;
};

/// A text as JSON writes it: escaped, in double quotes.
std::string JsonQuoted(std::string_view text);

}  // namespace engine
