#include "framework/png_check.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

// The bytes go through libpng the way Qt's PNG reader takes them: the same reading of the bytes, the
// same options, every row of every pass, then the end. Qt's conversions of the pixels are left out: they
// raise no errors. Only the errors differ: here they are noted, where Qt's reader lets libpng print them.

namespace fw {

namespace {

constexpr const char* kDamaged = "damaged";
constexpr const char* kCutShort = "cut short";
constexpr const char* kTooLarge = "too large an image";

// Everything the run changes lives here, outside the frame that the error jumps back to.
struct DryRun {
    const unsigned char* bytes;
    size_t size;
    size_t at;
    bool readingEnd;
    png_bytep row;
    const char* fault;
};

extern "C" {

void dryRunRead(png_structp png, png_bytep out, size_t length)
{
    DryRun& run = *static_cast<DryRun*>(png_get_io_ptr(png));
    const size_t left = run.size - run.at;
    // Qt's reader puts back the end chunk's checksum when the file stops within it.
    if (run.readingEnd && left < 4 && length == 4) {
        static const png_byte kEndChecksum[4] = {0xAE, 0x42, 0x60, 0x82};
        std::memcpy(out, kEndChecksum, 4);
        run.at = run.size;
        return;
    }
    if (left < length) {
        run.fault = kCutShort;
        png_error(png, "cut short");
    }
    std::memcpy(out, run.bytes + run.at, length);
    run.at += length;
}

void dryRunError(png_structp png, png_const_charp message)
{
    DryRun& run = *static_cast<DryRun*>(png_get_error_ptr(png));
    // An allocation that failed; the limits libpng sets on what a file may ask for are the file's.
    const bool noMemory = message && (strcasestr(message, "out of memory") || strcasestr(message, "insufficient memory"));
    if (!run.fault)
        run.fault = noMemory ? kPngNoMemory : kDamaged;
    png_longjmp(png, 1);
}

void dryRunWarning(png_structp, png_const_charp) {}

}  // extern "C"

// Comes back early, through the longjmp, with run.fault set when libpng fails. Nothing in this frame
// may need a destructor, and nothing it changes after setjmp is looked at after the jump.
void decode(png_structp png, png_infop info, png_infop endInfo, qint64 maxImageBytes, DryRun& run)
{
    if (setjmp(png_jmpbuf(png)))
        return;
    png_read_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (static_cast<uint64_t>(png_get_rowbytes(png, info)) * height > static_cast<uint64_t>(qMax<qint64>(maxImageBytes, 0))) {
        run.fault = kTooLarge;
        return;
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    run.row = static_cast<png_bytep>(png_malloc_warn(png, png_get_rowbytes(png, info)));
    if (!run.row) {
        run.fault = kPngNoMemory;
        return;
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, run.row, nullptr);
    }
    run.readingEnd = true;
    png_read_end(png, endInfo);
}

}  // namespace

const char* PngFault(const QByteArray& bytes, qint64 maxImageBytes)
{
    DryRun run{reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()),
               0, false, nullptr, nullptr};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &run, dryRunError, dryRunWarning);
    if (!png)
        return kPngNoMemory;
    png_infop info = png_create_info_struct(png);
    png_infop endInfo = info ? png_create_info_struct(png) : nullptr;
    if (info && endInfo) {
        png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
        png_set_read_fn(png, &run, dryRunRead);
        decode(png, info, endInfo, maxImageBytes, run);
    } else {
        run.fault = kPngNoMemory;
    }
    png_free(png, run.row);
    png_destroy_read_struct(&png, &info, &endInfo);
    return run.fault;
}

}  // namespace fw
