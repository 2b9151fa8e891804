/*
 * Works out a sound's playing time from its container bytes alone. `probeFile` reads only the
 * parts of the file that its format needs, and `probe` picks the parser by the leading magic
 * bytes, trying MP3 when neither RIFF nor Ogg matches. The parsers report trouble as a `Result`
 * with an error text, and the byte readers leave bounds checks to their callers.
 */
#include "platform/sound/SoundFileProbe.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

namespace platform {

namespace {

// Both the size of the first read and how far past an ID3 tag the first MP3 frame may lie.
constexpr size_t kHeadBytes = 64 * 1024;
// An Ogg page is at most 27 + 255 + 255 * 255 = 65307 bytes, so a page that ends the file has its
// header inside this tail.
constexpr size_t kOggTailBytes = 64 * 1024;

uint32_t le16(std::string_view s, size_t at) {
    // The casts to `uint8_t` matter: where `char` is signed, a byte of 0x80 or more would
    // otherwise spread its sign over the upper bits.
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8;
}

uint32_t le32(std::string_view s, size_t at) {
    return le16(s, at) | le16(s, at + 2) << 16;
}

uint64_t le64(std::string_view s, size_t at) {
    return uint64_t(le32(s, at)) | uint64_t(le32(s, at + 4)) << 32;
}

SoundFileProbe::Result failure(std::string why) {
    return {0, std::move(why)};
}

SoundFileProbe::Result probeWav(std::string_view head, size_t fileSize) {
    uint32_t byteRate = 0;
    // Chunks start after the 12-byte RIFF/WAVE header. Only the data chunk's own 8-byte header has
    // to lie within `head`; its samples are measured by `fileSize`.
    for (size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id = head.substr(at, 4);
        const uint64_t size = le32(head, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size()) return failure("WAV format chunk is cut short");
            byteRate = le32(head, body + 8);
            if (byteRate == 0) return failure("WAV format chunk has no byte rate");
        } else if (id == "data") {
            if (byteRate == 0) return failure("WAV data comes before its format");
            // Streamed files leave the size open: what the file holds counts.
            const uint64_t available = fileSize > body ? fileSize - body : 0;
            const uint64_t bytes = std::min<uint64_t>(size, available);
            // 88200 bytes at 176400 bytes per second give 500 ms.
            return {double(bytes) * 1000.0 / byteRate, {}};
        }
        // Chunk bodies are padded to an even length: a 5-byte body at 20 is followed by the next
        // chunk at 26.
        at = body + size + (size & 1);
    }
    return failure("WAV file has no data chunk");
}

struct Mp3Frame {
    int version;      // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer;        // 3 Layer I, 2 Layer II, 1 Layer III (as coded)
    int sampleRate;
    int samples;
    size_t length;
};

std::optional<Mp3Frame> mp3FrameAt(std::string_view data, size_t at) {
    if (at + 4 > data.size()) return std::nullopt;
    const auto b1 = uint8_t(data[at + 1]), b2 = uint8_t(data[at + 2]);
    // A frame header opens with eleven set bits: all of the first byte and the top three of the
    // second.
    if (uint8_t(data[at]) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int version = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    // Rejects the reserved codes, and also the "free" bitrate (index 0), whose frame length can't
    // be computed from the header.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;

    static constexpr std::array<std::array<int, 15>, 5> kBitrates = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 Layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 Layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 Layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2/2.5 Layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2/2.5 Layer II, III
    }};
    static constexpr std::array<std::array<int, 3>, 4> kRates = {{
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}}};

    const bool mpeg1 = version == 3;
    // Maps the coded layer to a table row: for MPEG-1, layer codes 3, 2, 1 become rows 0, 1, 2.
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitrate = kBitrates[size_t(table)][size_t(bitrateIndex)] * 1000;
    const int rate = kRates[size_t(version)][size_t(rateIndex)];
    const int padding = (b2 >> 1) & 1;

    Mp3Frame f{version, layer, rate, 0, 0};
    if (layer == 3) {
        f.samples = 384;
        f.length = size_t((12 * bitrate / rate + padding) * 4);
    } else {
        f.samples = layer == 1 && !mpeg1 ? 576 : 1152;
        // MPEG-1 Layer III at 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 = 417 bytes, or 418
        // with padding.
        f.length = size_t(f.samples / 8 * bitrate / rate + padding);
    }
    return f;
}

// The bitrate is left out on purpose, as it may change from frame to frame in a variable-rate
// file.
bool sameStream(const Mp3Frame& a, const Mp3Frame& b) {
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

// A frame that the next two frames follow (or the file ends after it).
std::optional<Mp3Frame> mp3SyncAt(std::string_view data, size_t at) {
    auto first = mp3FrameAt(data, at);
    if (!first) return std::nullopt;
    size_t next = at + first->length;
    for (int confirmed = 0; confirmed < 2; ++confirmed) {
        // Ending exactly at the end of the data counts as confirmed; a frame that would run past
        // it does not.
        if (next >= data.size()) return next == data.size() ? first : std::nullopt;
        auto f = mp3FrameAt(data, next);
        if (!f || !sameStream(*first, *f)) return std::nullopt;
        next += f->length;
    }
    return first;
}

size_t id3v2Length(std::string_view data) {
    if (data.size() < 10 || data.substr(0, 3) != "ID3") return 0;
    // The size is stored with 7 bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257. The 10-byte
    // header, and the footer if flagged, are not part of it.
    const size_t size = size_t(data[6] & 0x7F) << 21 | size_t(data[7] & 0x7F) << 14 | size_t(data[8] & 0x7F) << 7 |
                        size_t(data[9] & 0x7F);
    const bool footer = (uint8_t(data[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

SoundFileProbe::Result probeMp3(std::string_view data) {
    const size_t tag = id3v2Length(data);
    size_t at = tag;
    const size_t searchEnd = std::min(data.size(), tag + kHeadBytes);
    while (at < searchEnd && !mp3SyncAt(data, at)) ++at;
    if (at >= searchEnd) return failure("no MPEG audio frames found");

    // The search just accepted a frame here, so the optional has a value. This frame sets the
    // format that the later ones must match.
    const Mp3Frame stream = *mp3FrameAt(data, at);
    double samples = 0;
    while (at < data.size()) {
        auto f = mp3FrameAt(data, at);
        // In step with the stream, a single matching header is enough; after a gap, `mp3SyncAt`
        // asks for confirmation again. A last frame that is cut short isn't counted.
        if (f && sameStream(stream, *f) && at + f->length <= data.size()) {
            samples += f->samples;
            at += f->length;
            continue;
        }
        // Junk or a trailing tag: find the next run of frames, if any.
        ++at;
        while (at < data.size() && !mp3SyncAt(data, at)) ++at;
    }
    return {samples * 1000.0 / stream.sampleRate, {}};
}

SoundFileProbe::Result probeOgg(std::string_view head, std::string_view tail) {
    if (head.size() < 28) return failure("Ogg page is cut short");
    const size_t segments = uint8_t(head[26]);
    // Byte 26 holds the number of segment-table entries, and the first packet follows that table:
    // with one entry it starts at 28.
    const size_t packet = 27 + segments;
    const std::string_view id = head.substr(std::min(packet, head.size()));
    double rate = 0;
    uint64_t skip = 0;
    if (id.size() >= 16 && id.substr(0, 7) == std::string_view("\x01vorbis", 7)) {
        rate = le32(id, 12);
    } else if (id.size() >= 19 && id.substr(0, 8) == "OpusHead") {
        rate = 48000;  // Opus granules always count 48 kHz samples
        // Opus granules include the pre-skip samples, which are decoded but not played: granule
        // 96312 with a skip of 312 lasts 96000 / 48000 = 2 seconds.
        skip = le16(id, 10);
    } else {
        return failure("Ogg stream is neither Vorbis nor Opus");
    }
    if (rate <= 0) return failure("Ogg stream has no sample rate");

    for (size_t at = tail.rfind("OggS"); at != std::string_view::npos;) {
        if (at + 14 <= tail.size()) {
            const uint64_t granule = le64(tail, at + 6);
            // A granule of all ones means that no packet ends on this page, so the search goes on
            // to an earlier one.
            if (granule != ~uint64_t(0)) return {double(granule > skip ? granule - skip : 0) * 1000.0 / rate, {}};
        }
        // Without this, `at - 1` would wrap round to the largest value and `rfind` would return
        // the same match for ever.
        if (at == 0) break;
        at = tail.rfind("OggS", at - 1);
    }
    return failure("Ogg stream has no final granule position");
}

std::string readRange(std::ifstream& in, size_t from, size_t count) {
    std::string bytes(count, '\0');
    in.seekg(std::streamoff(from));
    in.read(bytes.data(), std::streamsize(count));
    // A short read leaves fewer bytes than asked for, so the padding zeros are cut off.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

}  // namespace

SoundFileProbe::Result SoundFileProbe::probe(std::string_view head, std::string_view tail, size_t fileSize) {
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE") return probeWav(head, fileSize);
    if (head.size() >= 4 && head.substr(0, 4) == "OggS") return probeOgg(head, tail);
    if (auto r = probeMp3(head); r.ok()) return r;
    return failure("not a WAV, MP3 or Ogg file");
}

SoundFileProbe::Result SoundFileProbe::probeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return failure("cannot open " + path);
    const auto end = in.tellg();
    // The stream was opened at its end, so this is the file size; -1 from a failed `tellg` lands
    // here too.
    if (end <= 0) return failure("empty file " + path);
    const size_t size = size_t(end);

    std::string head = readRange(in, 0, std::min(size, kHeadBytes));
    const bool riffOrOgg = head.rfind("RIFF", 0) == 0 || head.rfind("OggS", 0) == 0;
    // MP3 length needs every frame header, so the whole file.
    if (!riffOrOgg && size > head.size()) head = readRange(in, 0, size);
    std::string tail;
    if (head.rfind("OggS", 0) == 0)
        tail = size > kOggTailBytes ? readRange(in, size - kOggTailBytes, kOggTailBytes) : head;
    return probe(head, tail, size);
}

}  // namespace platform
