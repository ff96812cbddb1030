#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/desktop/Http.h"
#include "platform/desktop/Locales.h"
#include "platform/desktop/LogLine.h"  // what log() writes

struct Mix_Chunk;

namespace platform::desktop {

struct DesktopOptions {
    int width = 540;   // the window's size in pixels: what the game takes for the screen
    int height = 960;
    std::vector<std::string> languages;    // empty: the system's preferred languages
    // Where the locale variables are read (unset: the process's environment).
    Environment environment;
    std::optional<LocalDateTime> date;     // unset: the local clock
    HttpOptions http;
    // Called from any thread after an answer has been posted, to wake the loop.
    // Unset: an SDL user event (see wakeEventType()).
    std::function<void()> wake;
};

// The game's device on a desktop: SDL2 for time, locales, sound and addresses, libcurl for fetches.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(DesktopOptions options);
    ~DesktopPlatform() override;

    // Makes the two sounds and checks that an audio device opens; without one the game plays
    // silently. The device is open only while sounds play (and a little after): at rest no
    // audio thread runs. A play opens it again.
    bool initSound();
    // Opens the device now (it stays open a while), so the next play does not wait for it.
    void prepareSounds() override;
    // When the open audio device falls idle (-1: it is closed).
    double audioIdleAt() const { return audioOpen_ ? audioIdleAt_ : -1; }
    // Closes the audio device once `now` has reached audioIdleAt().
    void closeIdleAudio(double now);
    bool audioOpen() const { return audioOpen_; }
    // Runs the answers that have arrived, on the calling (game) thread; true if any ran.
    bool runPosted();
    // The SDL event type that announces posted answers.
    static uint32_t wakeEventType();

    double nowMs() override;
    LocalDateTime localDateTime() override;
    int screenWidth() override { return options_.width; }
    int screenHeight() override { return options_.height; }
    std::vector<std::string> preferredLanguages() override;
    void httpGet(const std::string& url, std::function<void(const HttpAnswer&)> done) override;
    void playSound(Sound s) override;
    void openUrl(const std::string& url, const std::string& target) override;
    bool reviewSupported() override { return false; }
    void requestReview() override {}
    void log(const std::string& line) override;
    double random() override;

private:
    void post(std::function<void()> fn);
    bool openAudio();
    void closeAudio();
    DesktopOptions options_;
    std::mt19937_64 rng_;
    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
    bool audio_ = false;      // sound works on this machine
    bool noSound_ = false;    // sound was tried and does not work here
    bool audioOpen_ = false;  // the device is open now
    double audioIdleAt_ = 0;
    Mix_Chunk* tick_ = nullptr;
    Mix_Chunk* gong_ = nullptr;
    std::vector<uint8_t> tickWav_, gongWav_;
    // Last, so it is destroyed first: its threads may still post until it has joined them.
    std::unique_ptr<HttpClient> http_;
};

// "ll-CC" (or "ll") from an SDL locale.
std::string formatLocale(const char* language, const char* country);
// A WAV file image of mono 16-bit samples.
std::vector<uint8_t> wavImage(const std::vector<int16_t>& samples, int rate);
// True for the schemes the game may open: http, https and mailto.
bool openableUrl(const std::string& url);

}  // namespace platform::desktop
