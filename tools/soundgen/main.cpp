// Makes the game's sound files from the sound table (assets/sound/sounds.json):
//   longshot_soundgen TABLE OUTDIR [STAMP]   writes OUTDIR/<dir>/<name>.wav for every row
//   longshot_soundgen --markdown TABLE       prints the table for the README
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "Recipes.h"
#include "WavFile.h"

namespace {

using soundgen::Args;
using soundgen::Buffer;

// Gives the same value on each run and platform, which std::hash does not promise; the unsigned
// multiply wraps by design.
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Amplitude ratio, hence 20 rather than 10: -6 dB gives about 0.5.
double fromDb(double db) { return std::pow(10.0, db / 20); }

std::string stem(const std::string& file) {
    return std::filesystem::path(file).replace_extension().string();
}

// Renders one row and brings it to its kind's level. Loops keep their ends
// (they are periodic already); one-shots get trimmed and short fades.
Buffer make(const Args& row, const Args& kind) {
    const int rate = int(soundgen::num(kind, "rate", 44100));
    // The seed depends on dir and file alone, so row order and thread timing leave a sound
    // unchanged, while renaming it changes its random stream.
    soundgen::Rng rng(fnv1a(row.at("dir").get<std::string>() + "/" + row.at("file").get<std::string>()));
    const Args& args = row.contains("args") ? row.at("args") : Args::object();
    Buffer b = soundgen::render(row.at("recipe").get<std::string>(), args, rate, rng);
    const bool loop = kind.value("loop", false);
    if (loop) soundgen::rotateToQuietStart(b);
    if (!loop) {
        soundgen::removeDc(b);
        // The threshold is relative, 60 dB below the peak, and that peak is taken after the DC
        // offset is gone.
        soundgen::trimTail(b, soundgen::peakOf(b) * 1e-3, 0.05);
        // Read after trimming, so the default fade-out fits what is left: 0.1 s fades over 0.01 s,
        // 1 s over 0.02 s, 3 s over 0.08 s.
        const double length = b.seconds();
        soundgen::fadeEnds(b, soundgen::num(args, "fadeIn", 0.002),
                           soundgen::num(args, "fadeOut", std::min(length > 2 ? 0.08 : 0.02, length * 0.1)));
    }
    const double peak = soundgen::peakOf(b), cap = fromDb(-1);
    double gain = 1;
    // An RMS target on the kind wins, and the row's peak_db is then not read. The 1e-9 floor
    // avoids dividing by zero on a silent buffer.
    if (kind.contains("rms_db")) gain = fromDb(kind.at("rms_db").get<double>()) / std::max(1e-9, soundgen::rmsOf(b));
    else gain = fromDb(soundgen::num(args, "peak_db", kind.value("peak_db", -3.0))) / std::max(1e-9, peak);
    // Holds the final peak to -1 dB, about 0.891, even if the RMS target is then missed. With peak
    // 0.5 and a wanted gain of 4, the peak would reach 2.0, so the gain drops to about 1.78.
    gain = std::min(gain, cap / std::max(1e-9, peak));
    soundgen::scale(b, gain);
    return b;
}

std::string how(const Args& row) {
    std::string out = row.at("recipe").get<std::string>();
    if (!row.contains("args")) return out;
    // A mix lists just its layers' recipe names, as in "mix of a + b"; their own args are left
    // out.
    if (row.at("recipe") == "mix") {
        std::vector<std::string> parts;
        for (const Args& layer : row.at("args").at("layers")) parts.push_back(layer.at("recipe").get<std::string>());
        out += " of ";
        for (size_t i = 0; i < parts.size(); ++i) out += (i ? " + " : "") + parts[i];
        return out;
    }
    std::string detail;
    for (const auto& [key, value] : row.at("args").items()) {
        if (value.is_array() || value.is_object()) continue;
        // dump() would put quotes around a string, so strings are fetched directly.
        detail += (detail.empty() ? "" : ", ") + key + " " + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return detail.empty() ? out : out + " (" + detail + ")";
}

int markdown(const Args& table) {
    std::cout << "| file | what it is | how it is made |\n|---|---|---|\n";
    for (const Args& row : table.at("sounds")) {
        const std::string dir = row.at("dir").get<std::string>();
        std::cout << "| `" << (dir.empty() ? "" : dir + "/") << row.at("file").get<std::string>() << "` | "
                  << row.at("what").get<std::string>() << " | " << how(row) << " |\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Both modes need two arguments, so argv[2] exists from here on.
    if (argc < 3) {
        std::cerr << "usage: longshot_soundgen TABLE OUTDIR [STAMP] | --markdown TABLE\n";
        return 2;
    }
    const bool asMarkdown = std::string(argv[1]) == "--markdown";
    std::ifstream in(asMarkdown ? argv[2] : argv[1]);
    if (!in) {
        std::cerr << "longshot_soundgen: cannot read the sound table " << (asMarkdown ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    Args table;
    try {
        table = Args::parse(in);
    } catch (const std::exception& e) {
        std::cerr << "longshot_soundgen: the sound table is not valid JSON: " << e.what() << "\n";
        return 1;
    }
    if (asMarkdown) return markdown(table);

    const std::filesystem::path out = argv[2];
    const Args& rows = table.at("sounds");
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    auto work = [&] {
        // The atomic increment hands each index to one worker. Workers share the table but only
        // read it, so it needs no lock.
        for (size_t i; (i = next++) < rows.size();) {
            const Args& row = rows[i];
            try {
                const Args& kind = table.at("kinds").at(row.at("kind").get<std::string>());
                const Buffer b = make(row, kind);
                const std::filesystem::path dir = out / row.at("dir").get<std::string>();
                std::filesystem::create_directories(dir);
                const std::string file = (dir / (stem(row.at("file").get<std::string>()) + ".wav")).string();
                if (!soundgen::writeWav(file, b)) throw std::runtime_error("cannot write " + file);
            } catch (const std::exception& e) {
                // Caught per row, so the remaining rows still get made; an exception leaving a
                // thread function would end the program. The lock keeps messages from
                // interleaving.
                std::lock_guard<std::mutex> lock(report);
                std::cerr << "longshot_soundgen: " << row.value("file", "?") << ": " << e.what() << "\n";
                failed = true;
            }
        }
    };
    // hardware_concurrency() may return 0 when unknown, and the lower bound still gives one
    // worker.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 3u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // The workers hold references to locals of main, and failed is final only once all have
    // joined.
    for (auto& t : pool) t.join();
    if (failed) return 1;
    // Reached only when every row succeeded; a failed run leaves an existing stamp untouched.
    if (argc > 3) std::ofstream(argv[3]) << rows.size() << " sounds\n";
    return 0;
}
