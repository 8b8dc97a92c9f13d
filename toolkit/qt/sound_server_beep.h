// The beep on a Linux desktop: a tone of the program's own, played through the sound server.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

namespace qvn::qt {

// One beep: a tone with raised-cosine edges, then silence, so that beeps asked back to back
// stay apart. The tone is 1000 Hz with a third of its third harmonic, peak -6 dBFS.
struct BeepSlot {
    int tone_ms = 50;
    int gap_ms = 30;
};

// Plays beeps through PulseAudio's simple API, which PipeWire's PulseAudio service answers
// too. The first beep of a pattern opens one stream, which a worker thread feeds in small
// blocks and closes after 1.5 s of quiet. Each beep is placed on the stream at the instant
// it was asked for plus one lead fixed when the stream opened, so the server's delay moves
// a whole pattern and never changes its shape. It rings no other bell: where no stream
// opens, beep() says so and the caller decides. Not for use from two threads at once.
class SoundServerBeep {
public:
    explicit SoundServerBeep(BeepSlot slot = {});
    // Lets every beep asked sound in full, then closes the stream.
    ~SoundServerBeep();
    SoundServerBeep(const SoundServerBeep&) = delete;
    SoundServerBeep& operator=(const SoundServerBeep&) = delete;

    // Places one beep and returns when its slot has passed on the pattern's timeline: a
    // pause asked next starts after it. False at once when no stream could be opened; after
    // such a failure the next attempt comes only after a quiet spell, so that a pattern
    // without a server does not knock at every beep.
    bool beep();
    // Why no beep can be heard now (no server, no device), or nothing when a stream opens.
    std::optional<std::string> unavailable();

private:
    using Clock = std::chrono::steady_clock;

    bool open_stream(Clock::time_point asked);
    void feed();
    // Fills block_ with the frames from next_ on; under the lock.
    void render();
    Clock::time_point time_of(std::int64_t frame) const;

    const std::vector<std::int16_t> tone_;
    const std::int64_t slot_frames_;
    std::vector<std::int16_t> block_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    bool stopping_ = false;
    // The open stream, null when there is none; the worker writes it, beep() places on it.
    pa_simple* stream_ = nullptr;
    // The first frame the worker has not rendered yet; a beep can start there at the soonest.
    std::int64_t next_ = 0;
    // The pattern's timeline: its first beep, asked at origin_time_, starts at origin_frame_.
    Clock::time_point origin_time_;
    std::int64_t origin_frame_ = 0;
    // The start frames of the beeps placed and not yet rendered whole, in order.
    std::deque<std::int64_t> beeps_;
    // Where the last slot placed on this stream ends.
    std::int64_t slots_end_ = 0;
    // No new attempt to open before this time, after one failed.
    std::optional<Clock::time_point> retry_at_;
};

}  // namespace qvn::qt
