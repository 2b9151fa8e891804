/*
 * Turns a movie file from the asset folder into a built root clip. load() only records the request
 * and posts finish() to the runtime; finish() checks the path, takes the library from the
 * read-ahead map or reads it on the spot, refuses clashing names, adds the library and builds its
 * root before COMPLETE goes out. The settings and the read-ahead map are shared by the loaders of
 * a running movie. Each loader's generation number makes the posted step of a replaced or closed
 * load return without effect.
 */
#include "platform/net/Loader.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/library/LibraryError.h"
#include "platform/library/SymbolDef.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/player/SourcePaths.h"

namespace platform {

namespace {

// 64 * 1,048,576 = 67,108,864 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kMaxMovieBytes = 64u << 20;

// A movie file read and checked, or why not.
struct MovieRead {
    // Null marks a failed read, and failure then holds the reason.
    std::shared_ptr<SymbolLibrary> library;
    std::string failure;
};

// Per running movie: how loads resolve and behave, and the files being read
// ahead, by their path.
struct LoaderSettings {
    explicit LoaderSettings(Runtime&) : root(sourceAssetDir()) {}
    std::string root;
    int holdFrames = 0;
    std::string failReason;
    int started = 0;
    int read = 0;
    // Keyed by the resolved file path, not the URL, so a changed asset root gives other keys. An
    // entry stays until a load takes it. The last reference to a std::async future waits for its
    // worker when destroyed, so dropping an unfinished entry blocks.
    std::map<std::string, std::shared_future<MovieRead>> readAhead;
};

LoaderSettings& settings() { return Runtime::current().service<LoaderSettings>(); }

// "assets/a/b.json" → "a/b.json"; empty when the path is not a plain
// relative path inside the asset folder.
std::string insideAssets(const std::string& url) {
    // Refuses absolute paths, backslashes, anything with a scheme or drive letter, and embedded
    // NULs, which would cut the path short in system calls.
    if (url.empty() || url.front() == '/' || url.find('\\') != std::string::npos ||
        url.find(':') != std::string::npos || url.find('\0') != std::string::npos)
        return {};
    std::vector<std::string> parts;
    size_t from = 0;
    // The <= lets a trailing slash produce an empty last part: "assets/a/" splits into "assets",
    // "a" and "", which the check below refuses.
    while (from <= url.size()) {
        size_t to = url.find('/', from);
        if (to == std::string::npos) to = url.size();
        parts.push_back(url.substr(from, to - from));
        from = to + 1;
    }
    if (parts.size() < 2 || parts.front() != "assets") return {};
    std::string rest;
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // Refusing ".." keeps the joined path below the root; empty and "." parts go too, so a
        // file has one spelling here.
        if (part.empty() || part == "." || part == "..") return {};
        rest += (i > 1 ? "/" : "") + part;
    }
    return rest;
}

// The movie file at `url` inside the asset folder `root`, or why there is none.
std::optional<std::filesystem::path> movieFile(const std::string& root, const std::string& url, std::string& why) {
    const std::string relative = insideAssets(url);
    if (relative.empty()) {
        why = "not a relative path inside the asset folder";
        return std::nullopt;
    }
    std::filesystem::path file = std::filesystem::path(root) / relative;
    // The comparison is exact, so "Intro.JSON" is refused.
    if (file.extension() != ".json") {
        why = "not a movie library file (.json)";
        return std::nullopt;
    }
    return file;
}

// Reads, parses and checks the movie file (no runtime needed: any thread).
MovieRead readMovie(const std::filesystem::path& file, const std::string& url) {
    // With an error code these calls report trouble through their result instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {nullptr, "file not found"};
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxMovieBytes) return {nullptr, "file unreadable or larger than 64 MiB"};
    std::ifstream in(file, std::ios::binary);
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // Reaching the end early is accepted: a file that shrank after its size was taken gives fewer
    // bytes, and the resize below cuts the text to what arrived.
    if (!in && !in.eof()) return {nullptr, "cannot read the file"};
    text.resize(size_t(in.gcount()));
    try {
        auto library = std::make_shared<SymbolLibrary>();
        library->loadString(text, url);
        library->validate();
        return {std::move(library), ""};
    } catch (const LibraryError& e) {
        return {nullptr, std::string("not valid movie data: ") + e.what()};
    }
}

}  // namespace

Loader::Loader() : info_(std::make_shared<EventDispatcher>()), alive_(std::make_shared<bool>(true)) {}

// Posted steps carry a raw this next to a weak pointer to this flag, and touch the loader only if
// the flag still exists and is true.
Loader::~Loader() { *alive_ = false; }

void Loader::setAssetRoot(const std::string& folder) { settings().root = folder; }
void Loader::holdLoads(int frames) { settings().holdFrames = frames < 0 ? 0 : frames; }
// An empty reason turns forced failures off again.
void Loader::failLoads(const std::string& reason) { settings().failReason = reason; }
int Loader::loadsStarted() { return settings().started; }
int Loader::filesRead() { return settings().read; }

void Loader::load(const URLRequest& request, const Context&) { load(request); }

// A bad path returns silently because load() resolves the same path and reports it. A file already
// in the map is not read twice.
void Loader::prefetch(const URLRequest& request) {
    LoaderSettings& s = settings();
    std::string why;
    const std::optional<std::filesystem::path> file = movieFile(s.root, request.url, why);
    if (!file || s.readAhead.count(file->string())) return;
    // Counted here, so finish() does not count again when it takes the entry. The async policy
    // forces a thread; a deferred task would run only when the load asks for it.
    ++s.read;
    s.readAhead[file->string()] = std::async(std::launch::async, readMovie, *file, request.url).share();
}

// Each call takes a new generation: after two calls in a row the first posted step holds 1 while
// generation_ is 2, so only the second load reports. Both count as started.
void Loader::load(const URLRequest& request) {
    const uint64_t generation = ++generation_;
    url_ = request.url;
    content_.reset();
    failure_.clear();
    ++settings().started;
    // Read now, so a later holdLoads() does not change a load already under way.
    const int hold = settings().holdFrames;
    std::weak_ptr<bool> alive = alive_;
    Runtime::current().post([this, alive, generation, hold] {
        if (auto a = alive.lock(); a && *a) finish(generation, hold);
    });
}

// Only pending steps are cut off; a clip already built stays in content().
void Loader::close() { ++generation_; }

// With framesLeft 2 the step runs with 2, 1 and 0, and the third run does the work. The generation
// is compared on every run, so close() also ends a held load.
void Loader::finish(uint64_t generation, int framesLeft) {
    if (generation != generation_) return;
    if (framesLeft > 0) {
        // Held: try again in the next frame's idle step.
        std::weak_ptr<bool> alive = alive_;
        Runtime::current().post([this, alive, generation, framesLeft] {
            if (auto a = alive.lock(); a && *a) finish(generation, framesLeft - 1);
        });
        return;
    }
    Runtime& rt = Runtime::current();
    LoaderSettings& s = settings();
    // Comes before the path check and the read, so a forced failure reads no file and leaves a
    // read-ahead entry in place.
    if (!s.failReason.empty()) return fail(s.failReason);
    std::string why;
    const std::optional<std::filesystem::path> file = movieFile(s.root, url_, why);
    if (!file) return fail(why);

    // Read ahead (waiting for the rest), or read now.
    MovieRead read;
    if (const auto ahead = s.readAhead.find(file->string()); ahead != s.readAhead.end()) {
        // Blocks until the worker is done. The entry is then erased, so the next load or prefetch
        // of this path reads the file afresh.
        read = ahead->second.get();
        s.readAhead.erase(ahead);
    } else {
        ++s.read;
        read = readMovie(*file, url_);
    }
    if (!read.library) return fail(read.failure);
    const std::shared_ptr<SymbolLibrary> library = std::move(read.library);

    const std::string rootName = file->stem().string();
    // Every name is checked before the library is added, so a clash leaves the runtime without any
    // of its symbols.
    for (const std::string& name : library->symbolNames())
        if (rt.findSymbol(name)) return fail("symbol '" + name + "' is already in the game's library");
    const SymbolDef* root = library->find(rootName);
    if (!root || root->kind != SymbolKind::MovieClip) return fail("no movie clip root '" + rootName + "'");

    // The loop above found none of these names in the runtime, so the library must be added before
    // createSymbol() can build the root by name.
    rt.addLoadedLibrary(library);
    try {
        content_ = rt.createSymbol(rootName);
    } catch (const std::exception& e) {
        return fail(std::string("cannot build the root: ") + e.what());
    }
    Event complete(Event::COMPLETE);
    info_->dispatchEvent(complete);
}

// The state is set before the event goes out, so a listener sees the reason and a null content().
// Nothing is touched after the dispatch, which lets a listener call load() again.
void Loader::fail(const std::string& reason) {
    failure_ = reason;
    content_.reset();
    Log::warning("movie load failed: " + url_ + ": " + reason);
    IOErrorEvent error(IOErrorEvent::IO_ERROR, false, false, "Error #2035: " + url_ + ": " + reason, 2035);
    info_->dispatchEvent(error);
}

}  // namespace platform
