// The beep through the sound server: the tone, the placing of each beep and the worker that
// feeds the stream.
#include "toolkit/qt/sound_server_beep.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qvn::qt {

namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kBlockFrames = kRate / 200;  // 5 ms
// The latency asked of the server, its sink's and the stream's together. The stream's share,
// about half, is the worker's slack: at 40 ms a busy machine broke beeps in two; at 100 ms
// none, and the lead stays short of anything a user would notice.
constexpr std::int64_t kBufferFrames = kRate / 10;  // 100 ms
// The first beep of a stream starts past all that the worker can have written by the time
// any later beep is asked, so every beep of the pattern is placed where it was asked for.
constexpr std::int64_t kFirstBeepFrame = kBufferFrames + 2 * kBlockFrames;
constexpr std::int64_t kQuietFrames = kRate * 3 / 2;  // 1.5 s
constexpr auto kQuiet = std::chrono::milliseconds(1500);

std::uint32_t bytes_of(std::int64_t frames) {
    return static_cast<std::uint32_t>(frames * sizeof(std::int16_t));
}

std::vector<std::int16_t> make_tone(int ms) {
    const int frames = std::max(0, kRate / 1000 * ms);
    const int edge = std::min(kRate / 200, frames / 2);  // 5 ms
    // sin x + sin 3x / 3 peaks at x = pi / 4, at 2 sqrt 2 / 3.
    const double scale = 32767.0 * std::pow(10.0, -6.0 / 20.0) / (2.0 * std::numbers::sqrt2 / 3.0);
    std::vector<std::int16_t> tone(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double x = 2.0 * std::numbers::pi * 1000.0 * i / kRate;
        double level = 1.0;
        const int from_edge = std::min(i, frames - 1 - i);
        if (from_edge < edge) level = 0.5 * (1.0 - std::cos(std::numbers::pi * from_edge / edge));
        const double v = scale * level * (std::sin(x) + std::sin(3.0 * x) / 3.0);
        tone[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(v));
    }
    return tone;
}

pa_simple* open_playback(int& error) {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = bytes_of(kBufferFrames);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = bytes_of(kBlockFrames);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return pa_simple_new(nullptr, "Quorvane", PA_STREAM_PLAYBACK, nullptr, "Cheat alarm", &spec,
                         nullptr, &attr, &error);
}

std::string reason_of(int error) {
    const std::string what = pa_strerror(error);
    switch (error) {
        case PA_ERR_CONNECTIONREFUSED:
        case PA_ERR_INVALIDSERVER:
        case PA_ERR_CONNECTIONTERMINATED:
        case PA_ERR_TIMEOUT:
            return "no sound server answers (" + what + ")";
        default:
            return "the sound server cannot play (" + what + ")";
    }
}

}  // namespace

SoundServerBeep::SoundServerBeep(BeepSlot slot)
    : tone_(make_tone(slot.tone_ms)),
      slot_frames_(static_cast<std::int64_t>(tone_.size()) +
                   std::int64_t{kRate} / 1000 * std::max(0, slot.gap_ms)),
      block_(static_cast<std::size_t>(kBlockFrames)) {}

SoundServerBeep::~SoundServerBeep() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

bool SoundServerBeep::beep() {
    const Clock::time_point asked = Clock::now();
    std::unique_lock lock(mutex_);
    if (stream_ == nullptr && !open_stream(asked)) return false;
    const std::int64_t wanted =
        origin_frame_ +
        std::chrono::duration_cast<std::chrono::nanoseconds>(asked - origin_time_).count() * kRate /
            1'000'000'000;
    // Never on the slot before it, nor on frames already handed to the worker's write.
    const std::int64_t start = std::max({wanted, slots_end_, next_});
    beeps_.push_back(start);
    slots_end_ = start + slot_frames_;
    const Clock::time_point done = time_of(slots_end_);
    lock.unlock();
    std::this_thread::sleep_until(done);
    return true;
}

bool SoundServerBeep::open_stream(Clock::time_point asked) {
    if (retry_at_ && asked < *retry_at_) {
        retry_at_ = asked + kQuiet;
        return false;
    }
    int error = 0;
    pa_simple* stream = open_playback(error);
    if (stream == nullptr) {
        retry_at_ = Clock::now() + kQuiet;
        return false;
    }
    retry_at_.reset();
    stream_ = stream;
    next_ = 0;
    beeps_.clear();
    slots_end_ = 0;
    origin_time_ = asked;
    origin_frame_ = kFirstBeepFrame;
    if (!worker_.joinable()) worker_ = std::thread([this] { feed(); });
    wake_.notify_one();
    return true;
}

std::optional<std::string> SoundServerBeep::unavailable() {
    {
        const std::lock_guard lock(mutex_);
        if (stream_ != nullptr) return std::nullopt;
    }
    int error = 0;
    pa_simple* stream = open_playback(error);
    if (stream == nullptr) return reason_of(error);
    pa_simple_free(stream);
    retry_at_.reset();
    return std::nullopt;
}

SoundServerBeep::Clock::time_point SoundServerBeep::time_of(std::int64_t frame) const {
    return origin_time_ + std::chrono::nanoseconds((frame - origin_frame_) * 1'000'000'000 / kRate);
}

void SoundServerBeep::render() {
    std::fill(block_.begin(), block_.end(), std::int16_t{0});
    const std::int64_t end = next_ + kBlockFrames;
    const auto tone_frames = static_cast<std::int64_t>(tone_.size());
    for (const std::int64_t start : beeps_) {
        if (start >= end) break;
        for (std::int64_t f = std::max(start, next_); f < std::min(start + tone_frames, end); ++f)
            block_[static_cast<std::size_t>(f - next_)] =
                tone_[static_cast<std::size_t>(f - start)];
    }
    while (!beeps_.empty() && beeps_.front() + tone_frames <= end)
        beeps_.pop_front();
    next_ = end;
}

void SoundServerBeep::feed() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stream_ != nullptr || stopping_; });
        if (stream_ == nullptr) return;
        pa_simple* stream = stream_;
        render();
        lock.unlock();
        int error = 0;
        // Blocks while the server holds its fill: the server's clock paces the worker.
        const bool written =
            pa_simple_write(stream, block_.data(), bytes_of(kBlockFrames), &error) == 0;
        lock.lock();
        const bool sounded = beeps_.empty();
        const bool quiet = sounded && next_ >= slots_end_ + kQuietFrames;
        if (written && !quiet && !(stopping_ && sounded)) continue;
        // A stream that failed is dropped; the next beep opens another.
        stream_ = nullptr;
        beeps_.clear();
        lock.unlock();
        if (written) pa_simple_drain(stream, &error);
        pa_simple_free(stream);
        lock.lock();
    }
}

}  // namespace qvn::qt
