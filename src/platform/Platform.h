#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct LocalDateTime {
    int year = 1970;
    int month = 0;  // counted from 0: February is 1
    int day = 1;
    int hour = 0;
    int minute = 0;
};

struct HttpAnswer {
    bool ok = false;     // false: an input/output error
    std::string body;    // the document as text, when ok
};

enum class Sound { Tick, Gong };

// Everything the game needs of the device. The game calls it only from its own thread,
// and every callback it hands over is called back on that thread, never from inside the call.
class Platform {
public:
    virtual ~Platform() = default;

    virtual double nowMs() = 0;  // a monotonic clock
    virtual LocalDateTime localDateTime() = 0;
    virtual int screenWidth() = 0;   // pixels, as the device reports them
    virtual int screenHeight() = 0;
    virtual std::vector<std::string> preferredLanguages() = 0;  // e.g. "pt-BR", most preferred first

    virtual void httpGet(const std::string& url, std::function<void(const HttpAnswer&)> done) = 0;

    // Makes the sounds ready to play at once; asked for when the screen that plays them is
    // entered (so the game's start does not wait for them) and again a moment before a
    // countdown, so its first tick is not held up by a device that has to wake.
    virtual void prepareSounds() {}
    virtual void playSound(Sound s) = 0;  // every play is a new, possibly overlapping, playback
    virtual void openUrl(const std::string& url, const std::string& target) = 0;
    virtual bool reviewSupported() = 0;
    virtual void requestReview() = 0;
    virtual void log(const std::string& line) = 0;
    virtual double random() = 0;  // uniform in [0, 1)
};

}  // namespace platform
