#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace quillbox {

// The error half of a Result: a human-readable text that pages show after their own prefix.
struct Error
{
    QString message;
};

inline Error fail(QString message)
{
    return Error{std::move(message)};
}

// A value or an error text. Core functions return this instead of throwing, so that
// every failure reaches the page that decides what the user sees.
template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_state(std::move(value))
    {}
    Result(Error error)
        : m_state(std::move(error))
    {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    const QString &error() const { return std::get<Error>(m_state).message; }

private:
    std::variant<T, Error> m_state;
};

template<>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error)
        : m_error(std::move(error.message))
    {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return *m_error; }

private:
    std::optional<QString> m_error;
};

} // namespace quillbox

// Unwraps a Result into `target`, or returns its error from the enclosing function.
#define QB_TRY_ASSIGN(target, expression)                                                          \
    do {                                                                                           \
        auto qbTryResult_ = (expression);                                                          \
        if (!qbTryResult_.ok())                                                                    \
            return ::quillbox::Error{qbTryResult_.error()};                                        \
        target = std::move(qbTryResult_).value();                                                  \
    } while (false)

// Returns the error of a failed Result from the enclosing function.
#define QB_TRY(expression)                                                                         \
    do {                                                                                           \
        auto qbTryResult_ = (expression);                                                          \
        if (!qbTryResult_.ok())                                                                    \
            return ::quillbox::Error{qbTryResult_.error()};                                        \
    } while (false)
