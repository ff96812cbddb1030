#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "assets/Sounds.h"
#include "platform/desktop/LogLine.h"

namespace platform::desktop {

namespace {

constexpr int kAudioRate = 44100;
// How long the audio device stays open after the last play has ended: long enough to stay open
// through a turn (the ticks come a second apart), short enough to rest soon after.
constexpr double kAudioLingerMs = 8000;

// Appends the low `bytes` bytes of v, least significant first, as WAV fields need: 44100 in four
// bytes goes out as 44 ac 00 00.
void putLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

// The stream reads wav in place and the 1 makes the loader close it, so wav must live only through
// this call. Failure gives null.
Mix_Chunk* chunkFrom(const std::vector<uint8_t>& wav) {
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

}  // namespace

// A null language reads as empty, and a null or empty country leaves off the hyphen: "en" with
// "US" gives "en-US", "en" alone stays "en".
std::string formatLocale(const char* language, const char* country) {
    std::string s = language ? language : "";
    if (country && *country) s += std::string("-") + country;
    return s;
}

std::vector<uint8_t> wavImage(const std::vector<int16_t>& samples, int rate) {
    std::vector<uint8_t> w;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 36 remaining header bytes plus the samples.
    // 100 samples make 200 data bytes, so 236 here and an image of 244 bytes.
    putLe(w, 36 + dataBytes, 4);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(w, 16, 4);
    putLe(w, 1, 2);  // PCM
    putLe(w, 1, 2);  // mono
    putLe(w, static_cast<uint32_t>(rate), 4);
    // Bytes per second for one channel of two-byte samples, then bytes per sample frame and bits
    // per sample; the three must agree.
    putLe(w, static_cast<uint32_t>(rate) * 2, 4);
    putLe(w, 2, 2);
    putLe(w, 16, 2);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    putLe(w, dataBytes, 4);
    for (int16_t s : samples) putLe(w, static_cast<uint16_t>(s), 2);
    return w;
}

bool openableUrl(const std::string& url) {
    std::string u = url;
    std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return u.rfind("https://", 0) == 0 || u.rfind("http://", 0) == 0 || u.rfind("mailto:", 0) == 0;
}

DesktopPlatform::DesktopPlatform(DesktopOptions options)
    : options_(std::move(options)), rng_(std::random_device{}()),
      http_(std::make_unique<HttpClient>(options_.http)) {}

DesktopPlatform::~DesktopPlatform() {
    // Resetting the client joins its workers, so nothing can post after this line. Answers still
    // queued are dropped unrun with posted_.
    http_.reset();
    closeAudio();
}

// The static registers the type once, on the first call, whichever thread makes it; later calls
// return the same number.
uint32_t DesktopPlatform::wakeEventType() {
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}

bool DesktopPlatform::initSound() {
    if (audio_) return true;
    if (noSound_) return false;  // tried once already: a machine without sound stays silent
    // The images stay in members because each reopening of the device converts them afresh.
    tickWav_ = wavImage(assets::tickSound(kAudioRate), kAudioRate);
    gongWav_ = wavImage(assets::gong(kAudioRate), kAudioRate);
    if (!openAudio()) {
        noSound_ = true;
        return false;
    }
    audio_ = true;
    // Nothing has played yet, so the deadline must be set here; left at 0, the next
    // closeIdleAudio() would close the device at once.
    audioIdleAt_ = nowMs() + kAudioLingerMs;
    return true;
}

bool DesktopPlatform::openAudio() {
    if (audioOpen_) return true;
    // The audio subsystem is up only while the device is open: some of SDL's backends poll for
    // new devices as long as it is.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kAudioRate, AUDIO_S16SYS, 2, 1024) != 0) {
        log(std::string("no sound: ") + Mix_GetError());
        // Undoes the SDL_InitSubSystem above, since SDL counts these calls and each success needs
        // one quit.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    // The chunks are converted to the device's format, which may differ from one opening to the next.
    tick_ = chunkFrom(tickWav_);
    gong_ = chunkFrom(gongWav_);
    // A missing chunk does not fail the opening: the other sound still plays, and playSound()
    // skips a null one.
    if (!tick_ || !gong_) log(std::string("sound not made: ") + Mix_GetError());
    audioOpen_ = true;
    return true;
}

void DesktopPlatform::closeAudio() {
    if (!audioOpen_) return;
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    Mix_FreeChunk(tick_);
    Mix_FreeChunk(gong_);
    tick_ = gong_ = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen_ = false;
}

void DesktopPlatform::prepareSounds() {
    // Opening takes tens of milliseconds on a desktop sound server.
    if (!initSound() || !openAudio()) return;
    audioIdleAt_ = std::max(audioIdleAt_, nowMs() + kAudioLingerMs);
}

void DesktopPlatform::closeIdleAudio(double now) {
    if (audioOpen_ && now >= audioIdleAt_) closeAudio();
}

void DesktopPlatform::post(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted_.push_back(std::move(fn));
    }
    // The wake comes after the lock is released, so a wake that leads straight into runPosted()
    // does not block on postedMutex_, and the work is already queued when the loop looks.
    if (options_.wake) {
        options_.wake();
    } else {
        SDL_Event e{};
        e.type = wakeEventType();
        SDL_PushEvent(&e);
    }
}

bool DesktopPlatform::runPosted() {
    bool ran = false;
    for (;;) {
        // Each function is taken out under the lock but called without it, so it may post more
        // work. Work posted meanwhile runs in this same call, in order of arrival.
        std::function<void()> fn;
        {
            std::lock_guard<std::mutex> lock(postedMutex_);
            if (posted_.empty()) break;
            fn = std::move(posted_.front());
            posted_.pop_front();
        }
        fn();
        ran = true;
    }
    return ran;
}

double DesktopPlatform::nowMs() {
    using namespace std::chrono;
    // Time counts from the first call and is steady: setting the system clock does not move it.
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

LocalDateTime DesktopPlatform::localDateTime() {
    if (options_.date) return *options_.date;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900, while the month stays zero-based: February is 1.
    return {tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::vector<std::string> DesktopPlatform::preferredLanguages() {
    if (!options_.languages.empty()) return options_.languages;
    std::vector<std::string> system;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (SDL_Locale* l = locales; l->language; ++l) system.push_back(formatLocale(l->language, l->country));
        SDL_free(locales);
    }
    if (options_.environment) return desktopLanguages(options_.environment, system);
    return desktopLanguages([](const char* name) -> const char* { return std::getenv(name); }, system);
}

void DesktopPlatform::httpGet(const std::string& url, std::function<void(const HttpAnswer&)> done) {
    // The answer always travels through the queue, so the game's callback never runs inside this call.
    // A failure's cause goes to the log just before the game's own line about it.
    auto shared = std::make_shared<std::function<void(const HttpAnswer&)>>(std::move(done));
    http_->get(url, [this, shared, url](FetchResult r) {
        post([this, shared, url, r = std::move(r)] {
            if (!r.ok) log("fetch failed (" + r.failure + "): " + url);
            (*shared)(r);
        });
    });
}

void DesktopPlatform::playSound(Sound s) {
    // Once initSound() has succeeded it returns early, so openAudio() is what reopens a device
    // closed for idleness.
    if (!initSound() || !openAudio()) return;
    Mix_Chunk* c = s == Sound::Tick ? tick_ : gong_;
    if (!c) return;
    if (Mix_PlayChannel(-1, c, 0) < 0) {
        // Every channel busy: make room so plays still overlap.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + 8);
        Mix_PlayChannel(-1, c, 0);
    }
    // The chunk holds samples in the device's format: its length in milliseconds.
    int rate = kAudioRate, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    // With 44100 Hz, two channels and 16 bits this is 176400, so a chunk of 88200 bytes lasts 500
    // ms. The max calls keep the divisor above zero.
    double bytesPerSecond = std::max(1, rate) * std::max(1, channels) * std::max(1, SDL_AUDIO_BITSIZE(format) / 8);
    double lengthMs = 1000.0 * c->alen / bytesPerSecond;
    // The later deadline wins, so a short tick cannot bring forward the one set by a longer gong.
    audioIdleAt_ = std::max(audioIdleAt_, nowMs() + lengthMs + kAudioLingerMs);
}

void DesktopPlatform::openUrl(const std::string& url, const std::string& target) {
    if (!openableUrl(url)) {
        log("not opened (scheme not allowed): " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log("could not open " + url + " (" + target + "): " + SDL_GetError());
}

void DesktopPlatform::log(const std::string& line) {
    std::string one = logLine(line) + "\n";
    std::fwrite(one.data(), 1, one.size(), stderr);
}

double DesktopPlatform::random() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    double v = d(rng_);
    // Rounding in some library versions can yield exactly 1.0; the largest double below it keeps
    // the result in [0, 1).
    return v < 1.0 ? v : std::nextafter(1.0, 0.0);
}

}  // namespace platform::desktop
