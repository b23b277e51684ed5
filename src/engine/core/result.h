#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// Why something did not work, as one line for the log or the caller.
struct Failure {
    std::string text;
};

/// A value, or the failure that took its place. `Result<>` stands for work that gives nothing back.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : content(std::move(value)) {}
    Result(Failure failure) : content(std::move(failure)) {}

    explicit operator bool() const { return content.index() == 0; }
    const std::string& Error() const { return std::get<Failure>(content).text; }

    T& operator*() { return const_cast<T&>(*std::as_const(*this)); }
    const T& operator*() const {
        if (!*this) throw std::logic_error("a failed result was used: " + Error());
        return std::get<0>(content);
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    std::variant<T, Failure> content;
};

}  // namespace engine
