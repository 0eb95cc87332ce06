#include "framework/base/exceptions.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "framework/text/language.h"
#include "platform/files.h"

namespace framework {

namespace {

std::string DescribeCause(const std::exception_ptr& cause) {
    try {
        std::rethrow_exception(cause);
    } catch (const std::exception& exception) {
        return DescribeException(exception);
    }
}

const char* NoticeFor(NotPermitException::PermissionType type) {
    return type == NotPermitException::PermissionType::Storage
               ? "権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。"
               : "アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。";
}

}  // namespace

DamagedFileException::DamagedFileException(std::string file, const std::string& reason, Owner owner,
                                           bool refused)
    : IOException(file + ": " + reason), file_(std::move(file)), owner_(owner), refused_(refused) {}

std::string DamagedFileException::PlayerMessage() const {
    if (owner_ == Owner::Content && !refused_) {
        return Language::LT("データエラーが発生しました。<br>アプリを再インストールしてください。") +
               "<br>(" + file_ + ")";
    }
    return Language::LT("「<0>」を読み込めませんでした。<br>読めるようにしてから、起動し直してください。",
                        file_);
}

std::string ExceptionTypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : mangled;
    return name.substr(name.rfind(':') + 1);
}

std::string DescribeException(const std::exception& exception) {
    if (const auto* own = dynamic_cast<const Exception*>(&exception)) return own->ToString();
    return ExceptionTypeName(exception) + ": " + exception.what();
}

namespace {

/// Whether `test` holds for the failure or for any of its causes.
template <typename Test>
bool AnyInChain(const std::exception& exception, Test&& test) {
    if (test(exception)) return true;
    const auto* own = dynamic_cast<const Exception*>(&exception);
    if (!own || !own->GetCause()) return false;
    try {
        std::rethrow_exception(own->GetCause());
    } catch (const std::exception& cause) {
        return AnyInChain(cause, test);
    }
}

}  // namespace

bool IsFileRefusal(const std::exception& exception) {
    return AnyInChain(exception, [](const std::exception& e) {
        const auto* damaged = dynamic_cast<const DamagedFileException*>(&e);
        return dynamic_cast<const platform::FileError*>(&e) || dynamic_cast<const NotPermitException*>(&e) ||
               (damaged && damaged->IsRefused());
    });
}

bool IsContentFailure(const std::exception& exception) {
    return AnyInChain(exception, [](const std::exception& e) {
        const auto* damaged = dynamic_cast<const DamagedFileException*>(&e);
        return damaged && damaged->GetOwner() == DamagedFileException::Owner::Content;
    });
}

namespace {

/// The text for the player of the first failure in the chain that names a file.
std::optional<std::string> FileMessageOf(const std::exception& exception) {
    if (const auto* damaged = dynamic_cast<const DamagedFileException*>(&exception)) {
        return damaged->PlayerMessage();
    }
    // A file that the system would not let the game read, whoever it belongs to.
    if (const auto* refused = dynamic_cast<const platform::FileError*>(&exception)) {
        return DamagedFileException(refused->Path(), refused->what(), DamagedFileException::Owner::Player)
            .PlayerMessage();
    }
    const auto* own = dynamic_cast<const Exception*>(&exception);
    if (!own || !own->GetCause()) return std::nullopt;
    try {
        std::rethrow_exception(own->GetCause());
    } catch (const std::exception& cause) {
        return FileMessageOf(cause);
    }
}

}  // namespace

std::string PlayerMessageOf(const std::exception& exception) {
    if (auto message = FileMessageOf(exception)) return *message;
    if (const auto* own = dynamic_cast<const OrvaneException*>(&exception);
        own && !own->displayMessage_.empty()) {
        return own->displayMessage_;
    }
    return Language::LT("エラーが発生しました。");
}

std::string Exception::ToString() const {
    const std::string text = ExceptionTypeName(*this) + ": " + what();
    return cause_ ? text + " <- " + DescribeCause(cause_) : text;
}

NotPermitException::NotPermitException(PermissionType type, const std::string& message,
                                       std::exception_ptr exception)
    : OrvaneException(message, Language::LT(NoticeFor(type), "") + "<br>" + message, std::move(exception)),
      type_(type) {}

std::string NotPermitException::ToString() const {
    return GetCause() ? DescribeCause(GetCause()) : OrvaneException::ToString();
}

}  // namespace framework
