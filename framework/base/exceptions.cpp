#include "framework/base/exceptions.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/text/language.h"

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
