// The Qt tests' turns of the event loop.
#include "test_support/qt/event_loop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace qvn::test_support {

// Tests the condition before the deadline, so one that came true in the last turn still counts as
// met.
bool process_until(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatienceMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Repeats the turn because a call that runs may itself post another.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace qvn::test_support
