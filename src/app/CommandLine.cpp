/*
 * Turns the program's arguments into a CommandLine, or into one message saying what was wrong. The
 * parser looks each word up in two tables, one of plain flags and one of options whose setters
 * check and store a value. It fills a local object and gives up at the first error, so the caller
 * gets a complete result or none. Two small accessors then derive the headless run time and the
 * platform's name from the stored fields.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace platform {

namespace {

// Accepts text only if it is a number from the first character to the last. std::from_chars skips
// no blanks and takes no plus sign, so "12ms", " 5" and "+5" yield nothing, while "1e3" gives
// 1000.
std::optional<double> parseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars reads "inf" and "nan" without an error, hence the isfinite test.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes whole decimal numbers that fit 64 bits. A minus sign is not accepted for an unsigned type
// and too large a value sets ec, so neither wraps round.
std::optional<uint64_t> parseUnsigned(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    auto fail = [&error](std::string why) {
        error = std::move(why);
        return std::optional<CommandLine>();
    };
    CommandLine cl;
    using Setter = std::function<std::string(CommandLine&, const std::string&)>;  // error or ""
    // The table holds pointers to members, so a new plain flag needs only a bool and a row here.
    const std::map<std::string, bool CommandLine::*, std::less<>> flags = {
        {"--headless", &CommandLine::headless}, {"--dev", &CommandLine::developerMode},
        {"--strict", &CommandLine::strict},     {"--help", &CommandLine::help},
        {"--version", &CommandLine::version},   {"--frame-stats", &CommandLine::frameStats},
    };
    // A setter returns an empty string on success, or the reason for refusing, to which the loop
    // below adds the value it got.
    const std::map<std::string, Setter, std::less<>> valued = {
        {"--script", [](CommandLine& c, const std::string& v) { c.scriptFile = v; return std::string(); }},
        {"--data-dir", [](CommandLine& c, const std::string& v) { c.dataDir = v; return std::string(); }},
        {"--config", [](CommandLine& c, const std::string& v) { c.configFile = v; return std::string(); }},
        {"--invoke", [](CommandLine& c, const std::string& v) { c.invokeLink = v; return std::string(); }},
        {"--device", [](CommandLine& c, const std::string& v) { c.device = v; return std::string(); }},
        {"--frame-log", [](CommandLine& c, const std::string& v) { c.frameLog = v; return std::string(); }},
        {"--run-ms",
         [](CommandLine& c, const std::string& v) {
             auto n = parseNumber(v);
             if (!n || *n < 0) return std::string("--run-ms needs a number of milliseconds, 0 or more");
             c.runMs = *n;
             return std::string();
         }},
        {"--seed",
         [](CommandLine& c, const std::string& v) {
             auto n = parseUnsigned(v);
             if (!n) return std::string("--seed needs a whole number, 0 or more");
             c.seed = *n;
             return std::string();
         }},
        {"--platform",
         [](CommandLine& c, const std::string& v) {
             if (v == "iOS") c.platform = Platform::iOS;
             else if (v == "Android") c.platform = Platform::Android;
             else if (v == "desktop") c.platform = Platform::Desktop;
             else return std::string("--platform must be iOS, Android or desktop");
             return std::string();
         }},
        {"--store",
         [](CommandLine& c, const std::string& v) {
             if (v != "approve" && v != "cancel" && v != "fail" && v != "ask")
                 return std::string("--store must be approve, cancel, fail or ask");
             c.storePolicy = v;
             return std::string();
         }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const size_t eq = arg.find('=');
        // Without an equals sign eq is npos and substr takes the whole word; "--seed=7" gives the
        // name "--seed".
        const std::string name = arg.substr(0, eq);
        if (auto flag = flags.find(name); flag != flags.end()) {
            // Refused whatever follows the equals sign, so "--dev=0" is an error and does not
            // switch the flag on.
            if (eq != std::string::npos) return fail(name + " takes no value");
            cl.*(flag->second) = true;
            continue;
        }
        auto setter = valued.find(name);
        if (setter == valued.end())
            return fail("unknown option '" + arg + "'");
        std::string value;
        if (eq != std::string::npos) {
            // Only the first equals sign splits, so "--invoke=a=b" keeps the value "a=b".
            value = arg.substr(eq + 1);
        } else {
            if (i + 1 >= args.size()) return fail(name + " needs a value");
            // Advancing i here keeps the loop from reading the value as the next option.
            value = args[++i];
        }
        // Catches both "--seed=" and an empty argument after the name.
        if (value.empty()) return fail(name + " needs a value");
        // `--data-dir --dev` is a forgotten value, not a folder named "--dev".
        if (value.rfind("--", 0) == 0)
            return fail(name + " needs a value, but the next word is the option '" + value + "'");
        // Setters run in the order of the words, so a repeated option keeps its last value.
        if (std::string why = setter->second(cl, value); !why.empty()) return fail(why + " (got '" + value + "')");
    }
    // Wipes any message left in the caller's string by an earlier call.
    error.clear();
    return cl;
}

// The defaults and accepted values are written out by hand, so a change in parse or headlessRunMs
// has to be repeated here.
std::string CommandLine::usage() {
    return "usage: longshot [options]\n"
           "\n"
           "  --headless            run without a window on the virtual clock\n"
           "  --script FILE         run the automation script FILE (window: first, on the\n"
           "                        virtual clock, then the window takes over)\n"
           "  --run-ms N            headless: play N ms after the script (default 0 with a\n"
           "                        script, 1000 without); window: close after N ms\n"
           "                        (after the script)\n"
           "  --data-dir DIR        keep saved games and store files in DIR\n"
           "  --config FILE         read settings from FILE instead of config/settings.json\n"
           "  --seed N              seed Math.random\n"
           "  --platform P          iOS (default), Android or desktop\n"
           "  --device NAME         device model, e.g. iPhoneX\n"
           "  --dev                 developer mode\n"
           "  --invoke LINK         launch through the link LINK\n"
           "  --store POLICY        store purchases: approve, cancel, fail or ask\n"
           "  --strict              an uncaught error in the movie stops the run (exit 4)\n"
           "  --frame-stats         window: at exit, print the count, median, 95th percentile\n"
           "                        and maximum of frame work time and frame interval, and\n"
           "                        the worst frames of each film with their film frames\n"
           "  --frame-log FILE      window: write each frame's film, film frame, main-thread\n"
           "                        CPU ms and work ms to FILE, a line each\n"
           "  --help                show this text\n"
           "  --version             show the version\n"
           "\n"
           "exit codes: 0 ok, 1 the movie failed to load, 2 bad option, config or script,\n"
           "            3 a script path names no instance, 4 uncaught error with --strict\n";
}

double CommandLine::headlessRunMs() const {
    // Tests whether a value was given, not its size, so an explicit "--run-ms 0" stays 0 even
    // without a script.
    if (runMs) return *runMs;
    return scriptFile ? 0 : 1000;
}

std::string CommandLine::platformName() const {
    switch (platform) {
    case Platform::iOS: return "iOS";
    case Platform::Android: return "Android";
    case Platform::Desktop: return "desktop";
    }
    // Reached only if the field holds a value outside the three cases; it then reports the default
    // that the usage text names.
    return "iOS";
}

}  // namespace platform
