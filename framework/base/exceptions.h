// The exception types of the framework. A bad index is a std::out_of_range.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace framework {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = "", std::exception_ptr cause = nullptr)
        : std::runtime_error(message), cause_(std::move(cause)) {}

    std::exception_ptr GetCause() const { return cause_; }
    /// "Type: message", followed by the cause.
    virtual std::string ToString() const;

private:
    std::exception_ptr cause_;
};

/// The class name of any exception, without its namespace.
std::string ExceptionTypeName(const std::exception& exception);
/// The text form of any exception.
std::string DescribeException(const std::exception& exception);

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct ArithmeticException : Exception {
    using Exception::Exception;
};

struct OverflowException : ArithmeticException {
    using ArithmeticException::ArithmeticException;
};

struct FormatException : Exception {
    using Exception::Exception;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct NotImplementedException : Exception {
    using Exception::Exception;
};

struct NotSupportedException : Exception {
    using Exception::Exception;
};

struct ThreadInterruptedException : Exception {
    using Exception::Exception;
};

struct IOException : Exception {
    using Exception::Exception;
};

struct EndOfStreamException : IOException {
    using IOException::IOException;
};

/// Data ended before a read was satisfied.
struct EOFException : EndOfStreamException {
    using EndOfStreamException::EndOfStreamException;
};

/// A stored record does not match its checksum.
struct IllegalFileException : IOException {
    using IOException::IOException;
};

/// An error that carries a text meant for the player.
class OrvaneException : public Exception {
public:
    OrvaneException(const std::string& message, std::string displayMessage,
                    std::exception_ptr exception = nullptr)
        : Exception(message, std::move(exception)), displayMessage_(std::move(displayMessage)) {}

    std::string displayMessage_;
};

/// The device refused a permission.
class NotPermitException : public OrvaneException {
public:
    enum class PermissionType { Storage = 0 };

    NotPermitException(PermissionType type, const std::string& message,
                       std::exception_ptr exception = nullptr);

    /// The text form of the cause, when there is one.
    std::string ToString() const override;

    PermissionType type_;
};

}  // namespace framework
