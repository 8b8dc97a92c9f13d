// The Qt tests' turns of the event loop: until a condition holds, or until every posted
// call has run.
#pragma once

#include <functional>

namespace qvn::test_support {

// How long a test waits for the window system before it gives up: a bound against hanging
// rather than a measure of speed, wide enough for a machine under heavy load.
inline constexpr int kPatienceMs = 30000;

// Runs the event loop until the condition holds; false when it still fails after
// kPatienceMs.
bool process_until(const std::function<bool()>& condition);

// Lets every posted call run: the flush of the model's changes, the timer schedule.
void settle();

}  // namespace qvn::test_support
