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
/// What the player is told of a failure that ends the game: the failure's own text for the player when it
/// has one, else a plain notice. Never the exception's text, which goes to the log.
std::string PlayerMessageOf(const std::exception& exception);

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

/// A file that the game reads could not be used. The message names the file and says what was wrong.
class DamagedFileException : public IOException {
public:
    /// Content comes with the game and is mended by installing it again; the player's own files are not.
    enum class Owner { Content, Player };

    /// `refused`: the system would not let the game read the file, which reinstalling does not mend.
    DamagedFileException(std::string file, const std::string& reason, Owner owner, bool refused = false);

    const std::string& File() const { return file_; }
    Owner GetOwner() const { return owner_; }
    bool IsRefused() const { return refused_; }
    /// What the player is told: what could not be read, and what to do about it.
    std::string PlayerMessage() const;

private:
    std::string file_;
    Owner owner_;
    bool refused_;
};

/// Whether the failure, or one of its causes, is the system refusing to read or write a file.
bool IsFileRefusal(const std::exception& exception);
/// Whether the failure comes from a file of the game's content, which no save depends on.
bool IsContentFailure(const std::exception& exception);

/// Runs `read`, and turns any failure into a DamagedFileException that names `file`.
template <typename Read>
decltype(auto) ReadingFile(const std::string& file, DamagedFileException::Owner owner, Read&& read) {
    try {
        return read();
    } catch (const DamagedFileException&) {
        throw;
    } catch (const std::exception& e) {
        throw DamagedFileException(file, DescribeException(e), owner, IsFileRefusal(e));
    }
}

/// ReadingFile for a file of the game's content.
template <typename Read>
decltype(auto) ReadingContentFile(const std::string& file, Read&& read) {
    return ReadingFile(file, DamagedFileException::Owner::Content, std::forward<Read>(read));
}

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
