// What a file service gives back: success, or the cause of its failure as an error code.
//
// Status is the answer of a call that returns nothing else; Result<T> carries a value on
// success. Both test true on success, so `if (!fs.rename(a, b))` reads as it always did,
// and error() tells why a call failed (compare it with std::errc values). A failure always
// carries a code: one whose cause was not known reads as an I/O error.
#pragma once

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

namespace qvn::files {

// The code of a failure: never the zero code, which would read as success.
inline std::error_code failure(std::error_code error) {
    return error ? error : std::make_error_code(std::errc::io_error);
}
inline std::error_code failure(std::errc error) {
    return failure(std::make_error_code(error));
}
// The code errno holds now.
inline std::error_code errno_failure() {
    return failure(std::error_code(errno, std::generic_category()));
}

class Status {
public:
    // Success.
    Status() = default;
    // A failure with its cause.
    Status(std::error_code error) : error_(failure(error)) {}
    Status(std::errc error) : error_(failure(error)) {}

    explicit operator bool() const { return !error_; }
    // Why the call failed; the zero code on success.
    std::error_code error() const { return error_; }

private:
    std::error_code error_;
};

// A value, or the cause of the failure. It is an optional, so callers that only ask
// whether there is a value (and tests that compare with std::nullopt) read it as one.
template <class T>
class Result : public std::optional<T> {
public:
    Result(T value) : std::optional<T>(std::move(value)) {}
    Result(std::error_code error) : error_(failure(error)) {}
    Result(std::errc error) : error_(failure(error)) {}
    // No value and no cause known.
    Result(std::nullopt_t) : error_(failure(std::error_code())) {}

    // Why the call failed; the zero code on success.
    std::error_code error() const { return this->has_value() ? std::error_code() : error_; }

private:
    std::error_code error_;
};

}  // namespace qvn::files
