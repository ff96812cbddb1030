// Feeds arbitrary bodies to the flag document reader: it must never crash, leak or hit
// undefined behaviour, whatever the server sends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/FlagDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    if (auto root = shell::flagRootValue(body)) {
        int32_t v = shell::flagNumber(*root);
        (void)v;
    }
    (void)shell::flagNumber(body);
    return 0;
}
