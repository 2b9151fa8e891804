#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/URLRequest.h"

namespace platform {

class DisplayObject;
class SymbolLibrary;

// Loads a separately packaged movie: a library file in the same format as the
// game's own (assets/movie/FORMAT.md), whose root is the symbol named after
// the file ("assets/Intro.json" has the root "Intro"). Only a relative path
// inside the game's asset folder is accepted; the file is parsed and checked
// by the library's rules, may not reuse a name of the game's library, and
// binds only classes of the game's registry. Nothing fires inside load(): in
// the idle step of the same frame (a held load: some frames later)
// contentLoaderInfo() sends COMPLETE with content() set, or IO_ERROR whose
// text names the path and the reason. Every failure is also logged.
class Loader {
public:
    // What the game asks of the load; kept for its shape (no policy files,
    // no security domains in this runtime).
    struct Context {
        bool checkPolicyFile = false;
    };

    Loader();
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void load(const URLRequest& request);
    void load(const URLRequest& request, const Context& context);
    // Starts reading and checking the movie file of `request` on a worker
    // thread, so that the next load() of that file in this running movie
    // finds it read (waiting for the rest if the worker is not done). Nothing
    // is built or sent here; whatever goes wrong is reported by that load,
    // as if it had read the file itself.
    static void prefetch(const URLRequest& request);
    // Drops a load in progress; none of its events fire.
    void close();

    EventDispatcher& contentLoaderInfo() { return *info_; }
    // The built root clip once COMPLETE has been sent; null before.
    std::shared_ptr<DisplayObject> content() const { return content_; }
    // The last failure's reason ("" when none).
    const std::string& failure() const { return failure_; }

    // For tests and tools, per running movie: where "assets/…" paths resolve
    // (default: the source tree's asset folder), how many frames each load is
    // held before it completes, and a reason that fails every load.
    static void setAssetRoot(const std::string& folder);
    static void holdLoads(int frames);
    static void failLoads(const std::string& reason);
    // Total loads started in this movie, and movie files read (ahead or by
    // a load) (tests count them).
    static int loadsStarted();
    static int filesRead();

private:
    void finish(uint64_t generation, int framesLeft);
    void fail(const std::string& reason);

    std::shared_ptr<EventDispatcher> info_;
    std::shared_ptr<bool> alive_;
    uint64_t generation_ = 0;
    std::string url_;
    std::shared_ptr<DisplayObject> content_;
    std::string failure_;
};

}  // namespace platform
