/*
 * Gives tests repeatable random numbers and delivers their answers to recorded requests.
 */
#include "platform/fake/FakePlatform.h"

namespace platform {

double FakePlatform::random() {
    if (!randoms.empty()) {
        double v = randoms.front();
        randoms.pop_front();
        return v;
    }
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits over 2^53 fit a double exactly and stay below 1.
    return static_cast<double>(seed_ >> 11) / static_cast<double>(1ULL << 53);
}

bool FakePlatform::answer(const std::string& pathSuffix, const HttpAnswer& a) {
    for (auto& r : requests) {
        if (r.answered || r.url.size() < pathSuffix.size()) continue;
        if (r.url.compare(r.url.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) != 0) continue;
        // Marked before the call: a new request may move the vector's elements and leave r
        // dangling.
        r.answered = true;
        auto done = r.done;  // the handler may start new requests
        done(a);
        return true;
    }
    return false;
}

}  // namespace platform
