// Runs a step and then a clean-up that must happen whether or not the step failed.
#pragma once

namespace online::store {

/// Runs `step`, then `always`, also when the step throws; the step's failure goes on after that.
template <class Step, class Always>
void WithFinally(Step step, Always always) {
    try {
        step();
    } catch (...) {
        always();
        throw;
    }
    always();
}

}  // namespace online::store
