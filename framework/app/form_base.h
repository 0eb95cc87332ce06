// One screen on the form stack. Forms are shared: whoever opened one may read it after it has closed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/app/app_event.h"
#include "framework/app/touch_value_accessor.h"

namespace framework {

class FormManagerBase;
class Graphics;

class FormBase : public TouchValueAccessor, public std::enable_shared_from_this<FormBase> {
public:
    static constexpr int MODE_NEW = 0;        ///< pushed; Init has not succeeded yet
    static constexpr int MODE_READY = 1;      ///< started, or drawn since its last update
    static constexpr int MODE_UPDATING = 2;   ///< its update pass has begun
    static constexpr int MODE_UPDATED = 3;    ///< waits for the next draw
    static constexpr int MODE_FINISHING = 4;  ///< marked for closing

    /// A frame rate that follows the manager's.
    static constexpr int RATE_DEFAULT = -1;

    explicit FormBase(int id) : id_(id) {}

    // Hooks. Init, Resume and Finish answer false to be asked again in the next pass.
    virtual bool Init() { return true; }
    virtual void Draw(Graphics&) {}
    /// False asks for another call in the same step.
    virtual bool Update() { return true; }
    virtual bool Resume() { return true; }
    virtual void Suspend() {}
    virtual bool Finish() { return true; }
    int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
    void SetTouchValue(int /*type*/, int /*value*/) override {}
    /// A main window is drawn even when it is not the top form.
    virtual bool CheckMainWindow() { return true; }
    /// Whether the wheel zooms this form at the bottom of the stack, as it does a map or a field, where no
    /// list or arrows under the pointer take it. A form that has nothing to zoom, as a menu of pages, is
    /// turned by the list or arrows nearest the pointer, as a window is.
    virtual bool ZoomsByWheel() const { return true; }
    /// True keeps the event from the forms below.
    virtual bool ProcessEvent(const AppEvent&) { return false; }
    /// True consumes the back key.
    virtual bool ProcessBackKey() { return !CheckMainWindow(); }
    /// The form's class name, for developer messages.
    virtual std::string ToString() const;

    void SetSoftLabel(const std::string& left, const std::string& right,
                      const std::optional<std::string>& soft3 = {},
                      const std::optional<std::string>& soft4 = {});
    const std::string& GetLeftSoftLabel() const { return leftSoftLabel_; }
    const std::string& GetRightSoftLabel() const { return rightSoftLabel_; }

    bool CheckUsable() const { return formManager_ != nullptr && formProcMode_ != MODE_FINISHING; }
    /// Opens `form` directly above this one.
    bool Push(std::shared_ptr<FormBase> form);
    /// Marks this form for closing.
    bool Pop();

    int GetId() const { return id_; }
    int GetProcessMode() const { return formProcMode_; }
    bool IsAlive() const { return formProcMode_ != MODE_NEW && formProcMode_ != MODE_FINISHING; }

    int id_;
    std::string leftSoftLabel_;
    std::string rightSoftLabel_;
    std::optional<std::string> softLabel3_;
    std::optional<std::string> softLabel4_;
    int formProcMode_ = MODE_NEW;
    FormManagerBase* formManager_ = nullptr;
    int continuousUpdate_ = 0;            ///< update passes in a row as the top form
    int frameRate_ = RATE_DEFAULT;        ///< steps a second while this is the top form
    int updateFrameRate_ = RATE_DEFAULT;  ///< updates a second; by default one per step
    bool frameSkip_ = false;              ///< catch up on time lost between steps
};

}  // namespace framework
