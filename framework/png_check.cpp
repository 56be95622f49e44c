#include "framework/png_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fw {

namespace {

constexpr const char* kDamaged = "damaged";
constexpr const char* kCutShort = "cut short";
constexpr const char* kTooLarge = "too large an image";

// The decoder's own limits: the width and height it accepts, and the largest chunk but image data.
constexpr uint32_t kMaxSide = 1000000;
constexpr uint32_t kMaxChunk = 8000000;
constexpr uint32_t kMax31 = 0x7FFFFFFF;

uint32_t be32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    int depth = 0;
    int colorType = 0;
    bool interlaced = false;
    int channels = 0;
};

bool readHeader(const unsigned char* p, uint32_t length, Header& h)
{
    if (length != 13)
        return false;
    h.width = be32(p);
    h.height = be32(p + 4);
    h.depth = p[8];
    h.colorType = p[9];
    const int compression = p[10];
    const int filter = p[11];
    const int interlace = p[12];
    if (h.width == 0 || h.width > kMaxSide || h.height == 0 || h.height > kMaxSide)
        return false;
    if (compression != 0 || filter != 0 || interlace > 1)
        return false;
    h.interlaced = interlace == 1;
    const int d = h.depth;
    const bool anyDepth = d == 1 || d == 2 || d == 4 || d == 8 || d == 16;
    switch (h.colorType) {
    case 0: h.channels = 1; return anyDepth;
    case 2: h.channels = 3; return d == 8 || d == 16;
    case 3: h.channels = 1; return anyDepth && d <= 8;
    case 4: h.channels = 2; return d == 8 || d == 16;
    case 6: h.channels = 4; return d == 8 || d == 16;
    default: return false;
    }
}

// The rows the decoder reads: per pass of the interlace, rows of one filter byte and the pixels.
struct Rows {
    uint64_t bytes;  // per row, the filter byte included
    uint64_t count;
};

std::vector<Rows> rowsOf(const Header& h)
{
    struct Pass {
        uint32_t x0, y0, dx, dy;
    };
    static constexpr Pass kWhole[] = {{0, 0, 1, 1}};
    static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<Rows> rows;
    const uint64_t bitsPerPixel = uint64_t(h.channels) * uint64_t(h.depth);
    auto add = [&](const Pass& p) {
        const uint64_t width = h.width > p.x0 ? (uint64_t(h.width) - p.x0 + p.dx - 1) / p.dx : 0;
        const uint64_t height = h.height > p.y0 ? (uint64_t(h.height) - p.y0 + p.dy - 1) / p.dy : 0;
        if (width > 0 && height > 0)
            rows.push_back({1 + (width * bitsPerPixel + 7) / 8, height});
    };
    if (h.interlaced)
        std::for_each(std::begin(kAdam7), std::end(kAdam7), add);
    else
        std::for_each(std::begin(kWhole), std::end(kWhole), add);
    return rows;
}

// The decoder's bound on one image data chunk, from the header.
uint64_t dataChunkLimit(const Header& h)
{
    uint64_t rowFactor = uint64_t(h.width) * h.channels * (h.depth > 8 ? 2 : 1) + 1 + (h.interlaced ? 6 : 0);
    uint64_t limit = h.height > 0xFFFFFFFFu / rowFactor ? kMax31 : h.height * rowFactor;
    rowFactor = std::min<uint64_t>(rowFactor, 32566);
    limit += 6 + 5 * (limit / rowFactor + 1);
    return std::max<uint64_t>(std::min<uint64_t>(limit, kMax31), kMaxChunk);
}

struct Span {
    const unsigned char* data;
    uint32_t length;
};

// Inflates the image data row by row as the decoder does, and looks at each row's filter byte. The
// decoder takes the next chunk whenever the input runs out and fails when there is none; what follows
// the last row is not looked at.
bool rowsAreWhole(const std::vector<Span>& chunks, const std::vector<Rows>& rows)
{
    z_stream z;
    std::memset(&z, 0, sizeof z);
    // A window size of 0 takes the stream's own, as the decoder does.
    if (inflateInit2(&z, 0) != Z_OK)
        return false;
    struct End {
        z_stream& z;
        ~End() { inflateEnd(&z); }
    } end{z};
    uint64_t widest = 0;
    for (const Rows& r : rows)
        widest = std::max(widest, r.bytes);
    std::vector<unsigned char> row(static_cast<size_t>(widest));
    size_t next = 0;
    // The next chunk when the input has run out; false when there is none.
    auto haveInput = [&] {
        while (z.avail_in == 0) {
            if (next == chunks.size())
                return false;
            z.next_in = const_cast<unsigned char*>(chunks[next].data);
            z.avail_in = chunks[next].length;
            ++next;
        }
        return true;
    };
    bool ended = false;
    for (const Rows& r : rows) {
        for (uint64_t i = 0; i < r.count; ++i) {
            if (ended)
                return false;
            z.next_out = row.data();
            z.avail_out = static_cast<uInt>(r.bytes);
            do {
                if (!haveInput())
                    return false;
                const int result = inflate(&z, Z_NO_FLUSH);
                if (result == Z_STREAM_END) {
                    ended = true;
                    break;
                }
                if (result != Z_OK)
                    return false;
            } while (z.avail_out > 0);
            if (z.avail_out > 0 || row[0] > 4)
                return false;
        }
    }
    // After the last row the decoder reads on to the stream's end: running out of chunks first is an
    // error, a fault in the stream is not. It stops early once a step yields nothing.
    if (ended)
        return true;
    uint64_t extra = 0;
    do {
        if (!haveInput())
            return false;
        unsigned char scratch[1024];
        z.next_out = scratch;
        z.avail_out = sizeof scratch;
        const int result = inflate(&z, Z_NO_FLUSH);
        extra += sizeof scratch - z.avail_out;
        if (result != Z_OK)
            break;
    } while (extra > 0);
    return true;
}

}  // namespace

const char* PngFault(const QByteArray& bytes, qint64 maxImageBytes)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t size = static_cast<size_t>(bytes.size());
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0)
        return kDamaged;

    Header header;
    bool haveHeader = false;
    bool havePalette = false;
    bool inData = false;     // within the first run of image data chunks
    bool afterData = false;  // past it
    std::vector<Rows> rows;
    std::vector<Span> dataChunks;

    for (size_t pos = 8;;) {
        if (size - pos < 8)
            return kCutShort;
        const uint32_t length = be32(data + pos);
        const unsigned char* type = data + pos + 4;
        const unsigned char* body = data + pos + 8;
        if (length > kMax31 || !std::all_of(type, type + 4, isLetter))
            return kDamaged;
        const bool critical = (type[0] & 0x20) == 0;
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        const bool isPalette = std::memcmp(type, "PLTE", 4) == 0;
        const bool isData = std::memcmp(type, "IDAT", 4) == 0;
        const bool isEnd = std::memcmp(type, "IEND", 4) == 0;
        if (length > (isData && haveHeader ? dataChunkLimit(header) : kMaxChunk))
            return kDamaged;
        if (size - pos - 8 < length)
            return kCutShort;
        // The decoder puts back the end chunk's checksum when the file stops just before it.
        const bool endWithoutChecksum = isEnd && length == 0 && size - pos - 8 < 4;
        if (!endWithoutChecksum && size - pos - 8 - length < 4)
            return kCutShort;
        if (critical && !endWithoutChecksum && crc32(crc32(0, type, 4), body, length) != be32(body + length))
            return kDamaged;

        if (!haveHeader && !isHeader)
            return kDamaged;
        if (inData && !isData) {
            // The rows must all be in the first run of image data.
            if (!rowsAreWhole(dataChunks, rows))
                return kDamaged;
            inData = false;
            afterData = true;
        }
        if (isHeader) {
            if (haveHeader || !readHeader(body, length, header))
                return kDamaged;
            haveHeader = true;
            rows = rowsOf(header);
            uint64_t total = 0;
            for (const Rows& r : rows)
                total += r.bytes * r.count;
            if (total > static_cast<uint64_t>(std::max<qint64>(maxImageBytes, 0)))
                return kTooLarge;
        } else if (isPalette) {
            if (havePalette)
                return kDamaged;
            if (!afterData) {
                havePalette = true;
                // Grey images ignore it; colour ones fail on an empty one, indexed ones on any misfit.
                const bool colour = (header.colorType & 2) != 0;
                if (colour && (length == 0 || (header.colorType == 3 && (length > 768 || length % 3 != 0))))
                    return kDamaged;
            }
        } else if (isData) {
            if (!afterData) {
                if (header.colorType == 3 && !havePalette)
                    return kDamaged;
                inData = true;
                dataChunks.push_back({body, length});
            }
        } else if (isEnd) {
            return afterData ? nullptr : kDamaged;
        } else if (critical) {
            return kDamaged;
        }
        pos += 12 + length;
    }
}

}  // namespace fw
