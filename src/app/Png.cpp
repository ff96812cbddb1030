#include "app/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

struct Failure {
    std::string what;
    int error = 0;  // errno when the writer stopped
};

// libpng would print its message and abort the process; it is kept for the caller instead.
void onError(png_structp png, png_const_charp message) {
    auto* f = static_cast<Failure*>(png_get_error_ptr(png));
    f->error = errno;
    f->what = message ? message : "the PNG writer failed";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

std::string reason(const Failure& f) {
    if (f.error && !f.what.empty()) return f.what + " (" + std::strerror(f.error) + ")";
    if (f.error) return std::strerror(f.error);
    return f.what;
}

}  // namespace

std::string writePng(const std::string& path, const uint8_t* rgba, int width, int height, int pitch) {
    errno = 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return errno ? std::strerror(errno) : "it does not open";
    Failure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) failure.what = "out of memory";
    if (png && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, const_cast<png_bytep>(rgba + static_cast<ptrdiff_t>(y) * pitch));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // What is still buffered is written now: a full disk may only show here.
    errno = 0;
    if (std::fclose(f) != 0 && failure.what.empty()) failure.error = errno ? errno : EIO;
    if (failure.what.empty() && !failure.error) return {};
    return reason(failure);
}

}  // namespace app
