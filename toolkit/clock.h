// The clock the timers and Sleep run on: real time on screen, virtual time in tests.
#pragma once

#include <cstdint>

namespace qvn::toolkit {

using Millis = std::int64_t;

// Time in milliseconds since the program started. Sleep blocks the caller and takes no
// timer tick: ticks are taken only between handlers (see Desktop).
class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
    virtual void sleep(Millis ms) = 0;
};

// A clock that stands still until it is told to move. Sleep moves it on at once, so a
// six-second splash or a fifteen-minute scan interval takes no real time in a test.
class VirtualClock final : public Clock {
public:
    Millis now() const override { return now_; }
    void sleep(Millis ms) override {
        if (ms > 0) now_ += ms;
    }
    void set(Millis t) {
        if (t > now_) now_ = t;
    }

private:
    Millis now_ = 0;
};

}  // namespace qvn::toolkit
