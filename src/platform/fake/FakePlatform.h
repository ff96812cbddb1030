#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// The device for tests: a virtual clock, device values set by the test, fetches that are
// answered when the test says, and a record of everything the game asked the device to do.
class FakePlatform : public Platform {
public:
    struct Request {
        std::string url;
        std::function<void(const HttpAnswer&)> done;
        bool answered = false;
    };

    double clock = 0;
    LocalDateTime date{2025, 2, 1, 12, 0};
    int width = 1080;
    int height = 1920;
    std::vector<std::string> languages{"en-US"};
    bool review = false;
    std::deque<double> randoms;  // queued values; when empty, a fixed sequence follows

    std::vector<Request> requests;
    std::vector<std::string> logLines;
    std::vector<std::string> sounds;
    std::vector<std::string> opened;
    int reviewRequests = 0;
    int soundPreparations = 0;

    double nowMs() override { return clock; }
    LocalDateTime localDateTime() override { return date; }
    int screenWidth() override { return width; }
    int screenHeight() override { return height; }
    std::vector<std::string> preferredLanguages() override { return languages; }
    void httpGet(const std::string& url, std::function<void(const HttpAnswer&)> done) override {
        requests.push_back({url, std::move(done), false});
    }
    void prepareSounds() override { ++soundPreparations; }
    void playSound(Sound s) override { sounds.push_back(s == Sound::Tick ? "tick" : "gong"); }
    void openUrl(const std::string& url, const std::string& target) override {
        opened.push_back(url + " " + target);
    }
    bool reviewSupported() override { return review; }
    void requestReview() override { ++reviewRequests; }
    void log(const std::string& line) override { logLines.push_back(line); }
    double random() override;

    // Answers the first unanswered request whose address ends with `pathSuffix`; false if none.
    bool answer(const std::string& pathSuffix, const HttpAnswer& a);

private:
    unsigned long long seed_ = 12345;
};

}  // namespace platform
