#pragma once

#include <cstdint>
#include <functional>

namespace stage {

class Stage;

// A repeating timer: `repeatCount` ticks `intervalMs` apart, then completion right after the last.
class Timer {
public:
    Timer(Stage& stage, double intervalMs, int repeatCount);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTick;
    std::function<void()> onComplete;

    void start();
    void stop();
    bool running() const { return pending_ != 0; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }

private:
    void schedule();
    Stage* stage_;
    double interval_;
    int repeat_;
    int count_ = 0;
    double started_ = 0;
    uint64_t pending_ = 0;
};

}  // namespace stage
