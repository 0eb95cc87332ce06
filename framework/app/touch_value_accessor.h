// How the value of a touched region reaches a form.
#pragma once

namespace framework {

class TouchValueAccessor {
public:
    virtual ~TouchValueAccessor() = default;

    /// The form's value selected by `type` and `index`.
    virtual int GetTouchValue(int type, int index) = 0;
    /// Gives the form `value` for the field selected by `type`.
    virtual void SetTouchValue(int type, int value) = 0;
};

}  // namespace framework
