/*
 * Keeps a form's soft labels and passes its requests to the manager that holds it. Without a
 * manager, Push and Pop do nothing and still answer true.
 */
#include "framework/app/form_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"

namespace framework {

std::string FormBase::ToString() const {
    const char* mangled = typeid(*this).name();
    // __cxa_demangle returns a malloc'd buffer, so free must release it; a null result falls back
    // to the mangled name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : mangled;
}

void FormBase::SetSoftLabel(const std::string& left, const std::string& right,
                            const std::optional<std::string>& soft3,
                            const std::optional<std::string>& soft4) {
    // Labels set before the form is on a stack are dropped.
    if (!CheckUsable()) return;
    leftSoftLabel_ = left;
    rightSoftLabel_ = right;
    softLabel3_ = soft3;
    softLabel4_ = soft4;
    Canvas::GetInstance().SetSoftLabel(left, right, soft3, soft4);
}

bool FormBase::Push(std::shared_ptr<FormBase> form) {
    return !formManager_ || formManager_->Push(this, std::move(form));
}

bool FormBase::Pop() {
    return !formManager_ || formManager_->Pop(this);
}

}  // namespace framework
