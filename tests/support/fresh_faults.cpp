// Each test of a program starts with no fault reported, as it would in a process of its own: faults are
// remembered once per text for the whole process, so one test's faults would hide or add to the next one's.
#include <gtest/gtest.h>

#include "platform/fault.h"

namespace {

class ForgetFaults : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { platform::ClearFaults(); }
};

// The list of listeners owns it; it is in place before main runs the tests.
[[maybe_unused]] const bool registered =
    (testing::UnitTest::GetInstance()->listeners().Append(new ForgetFaults), true);

}  // namespace
