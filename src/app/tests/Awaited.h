#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/desktop/Http.h"

// Waits for one answer of the fetch client, which arrives on a worker thread.
struct Awaited {
    std::mutex m;
    std::condition_variable cv;
    std::optional<platform::desktop::FetchResult> answer;
    platform::desktop::HttpClient::Done done() {
        return [this](platform::desktop::FetchResult a) {
            std::lock_guard<std::mutex> lock(m);
            answer = std::move(a);
            cv.notify_all();
        };
    }
    platform::desktop::FetchResult wait(int ms = 8000) {
        std::unique_lock<std::mutex> lock(m);
        cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return answer.has_value(); });
        EXPECT_TRUE(answer.has_value()) << "no answer within " << ms << " ms";
        if (answer) return *answer;
        platform::desktop::FetchResult none;  // unlike any answer a test expects
        none.ok = true;
        none.body = none.failure = "(none)";
        return none;
    }
};
