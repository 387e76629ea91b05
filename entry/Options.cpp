/*
 * Turns the command line into an Options value in one pass over the arguments. ParseOptions
 * handles the plain flags itself and looks the rest up in the table of ValuedOptions, whose
 * functions check one value and store it. They return an empty string for success, or a reason
 * worded to follow the option's name in the message. CheckCombination runs after the pass, so the
 * order of the options does not matter to it. The results gather in a local Options that reaches
 * the caller only on success.
 */
#include "entry/Options.h"

#include <charconv>
#include <cstdint>
#include <functional>

namespace lumora {

// The limits in this text are written by hand, so a change to pf::kMaxTick, kMaxDeviceAspect or a
// range check must be carried over here.
const char* const kUsage =
    "usage: lumora [options]\n"
    "  --headless            run without a window or sound device, as fast as it can\n"
    "  --frames N            run N ticks (24 a second, up to 1000000), then exit\n"
    "  --input SCRIPT        headless: deliver the input events of SCRIPT ('-': standard input)\n"
    "  --shot TICK:FILE.png  headless: write the frame after TICK as a PNG (repeatable)\n"
    "  --trace FILE          write the trace to FILE ('-': standard output)\n"
    "  --data DIR            keep the stored records in DIR\n"
    "  --seed N              seed of the random source\n"
    "  --mode web|android|iphone   the build mode to run (default web)\n"
    "  --lang ja|en          the system language to report\n"
    "  --offline             report no network\n"
    "  --fail-storage open|flush|write:N   make storage fail (repeatable; write:N: the Nth write)\n"
    "  --device WxH          phone modes: the device's full-screen size (default 450x800;\n"
    "                        16 to 8192 a side, neither more than 4 times the other)\n"
    "  --play STAGE[:hard]   after the load, play stage STAGE (0 to 11, 12 the tutorial)\n"
    "  --help                show this text\n";

namespace {

// Succeeds only when the whole string is one number that fits T. from_chars skips no spaces and
// takes no plus sign, and "12x" fails because it stops at the x, though v then already holds 12.
template <typename T>
bool ParseNumber(const std::string& s, T& v) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

struct Choice {
    const char* name;
    pf::Mode mode;
};
constexpr Choice kModes[] = {{"web", pf::Mode::Web}, {"android", pf::Mode::Android}, {"iphone", pf::Mode::IPhone}};

// One option that takes a value: applies it, or returns why it is wrong.
using Apply = std::function<std::string(const std::string& value, Options& o)>;

const std::string kTickRange = std::to_string(pf::kMaxTick);

// 0 is a valid count, but negative numbers are refused, which keeps -1 free to mean that the
// option was not given.
std::string ApplyFrames(const std::string& v, Options& o) {
    if (!ParseNumber(v, o.frames) || o.frames < 0 || o.frames > pf::kMaxTick)
        return "needs a number of ticks from 0 to " + kTickRange;
    return "";
}

std::string ApplyShot(const std::string& v, Options& o) {
    // Only the first colon splits, so "5:a:b.png" means tick 5 and the file "a:b.png".
    size_t colon = v.find(':');
    pf::HeadlessHost::Shot shot{0, colon == std::string::npos ? "" : v.substr(colon + 1)};
    if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), shot.tick) || shot.tick < 1 ||
        shot.tick > pf::kMaxTick || shot.file.empty())
        return "needs TICK:FILE.png with a TICK from 1 to " + kTickRange;
    o.shots.push_back(shot);
    return "";
}

std::string ApplySeed(const std::string& v, Options& o) {
    if (!ParseNumber(v, o.host.seed)) return "needs a number from 0 to 4294967295";
    // Marks the seed as given whatever its number, 0 included.
    o.host.seeded = true;
    return "";
}

std::string ApplyMode(const std::string& v, Options& o) {
    for (const Choice& c : kModes)
        if (v == c.name) {
            o.host.mode = c.mode;
            return "";
        }
    return "needs web, android or iphone";
}

std::string ApplyLang(const std::string& v, Options& o) {
    if (v != "ja" && v != "en") return "needs ja or en";
    o.host.language = v;
    return "";
}

std::string ApplyFailStorage(const std::string& v, Options& o) {
    // The last test does the storing too: for "write:3" ParseNumber puts 3 into failStorageWrite,
    // and the chain ends without a refusal. Repeats add up across the three kinds, while a second
    // write:N replaces the first.
    if (v == "open") o.host.failStorageOpen = true;
    else if (v == "flush") o.host.failStorageFlush = true;
    else if (v.rfind("write:", 0) != 0 || !ParseNumber(v.substr(6), o.host.failStorageWrite) ||
             o.host.failStorageWrite < 1)
        return "needs open, flush or write:N (N from 1)";
    return "";
}

// The frame shows the stage plus the bars that the device's aspect leaves beside or above it,
// so an extreme aspect would make a frame thousands of stages wide.
constexpr int kMaxDeviceAspect = 4;

std::string ApplyDevice(const std::string& v, Options& o) {
    size_t x = v.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 16 ||
        h < 16 || w > 8192 || h > 8192)
        return "needs WIDTHxHEIGHT in pixels from 16 to 8192, like 450x800";
    // The range check above comes first, so these products reach at most 4 * 8192 = 32768. 100x400
    // passes, while 100x500 is refused because 500 is more than 400.
    if (w > kMaxDeviceAspect * h || h > kMaxDeviceAspect * w)
        return "needs a side at most " + std::to_string(kMaxDeviceAspect) + " times the other";
    o.host.deviceWidth = w;
    o.host.deviceHeight = h;
    return "";
}

std::string ApplyPlay(const std::string& v, Options& o) {
    if (!ParsePlayStart(v, o.play)) return "needs a stage from 0 to 12, optionally followed by :hard or :normal";
    return "";
}

std::string ApplyText(std::string Options::*field, const std::string& v, Options& o) {
    if (v.empty()) return "needs a name";
    o.*field = v;
    return "";
}

struct Valued {
    const char* name;
    Apply apply;
};

const std::vector<Valued>& ValuedOptions() {
    using namespace std::placeholders;
    static const std::vector<Valued> kOptions = {
        {"--frames", ApplyFrames},
        {"--input", std::bind(ApplyText, &Options::inputFile, _1, _2)},
        {"--shot", ApplyShot},
        {"--trace", std::bind(ApplyText, &Options::traceFile, _1, _2)},
        {"--data", [](const std::string& v, Options& o) {
             // ApplyText cannot serve here, since its member pointer reaches only direct fields of
             // Options and dataDir lies inside host.
             if (v.empty()) return std::string("needs a folder");
             o.host.dataDir = v;
             return std::string();
         }},
        {"--seed", ApplySeed},
        {"--mode", ApplyMode},
        {"--lang", ApplyLang},
        {"--fail-storage", ApplyFailStorage},
        {"--device", ApplyDevice},
        {"--play", ApplyPlay},
    };
    return kOptions;
}

// What only makes sense together with other options.
std::string CheckCombination(const Options& o) {
    if (!o.headless && !o.inputFile.empty()) return "--input works only with --headless";
    if (!o.headless && !o.shots.empty()) return "--shot works only with --headless";
    // The title would ask about the records that failed to load, and the stage would run under the question.
    if (o.play.stage >= 0 && o.host.failStorageOpen) return "--play cannot start a stage with --fail-storage open";
    if (o.host.mode == pf::Mode::Web && o.host.deviceWidth > 0)
        return "--device applies to the phone modes (--mode android or --mode iphone)";
    // Without --frames there is no last tick to compare with. With --frames 10, a shot at tick 10
    // passes and one at 11 is refused; --frames 0 refuses any shot, as shots start at tick 1.
    for (const auto& shot : o.shots)
        if (o.frames >= 0 && shot.tick > o.frames)
            return "--shot " + pf::QuoteForMessage(std::to_string(shot.tick) + ":" + shot.file) +
                   " comes after the last tick (--frames " +
                   std::to_string(o.frames) + " runs ticks 1 to " + std::to_string(o.frames) + ")";
    return "";
}

}  // namespace

// error must come in empty: a successful --help run never assigns it, and leftover text would turn
// the result into false. On failure out keeps its old value.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Only the first = splits, so "--trace=a=b" gives the value "a=b". inlineValue tells
        // "--data=" with its empty value from "--data" alone, which takes the next argument.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const bool flag = arg == "--help" || arg == "-h" || arg == "--headless" || arg == "--offline";
        if (flag && inlineValue) {
            error = arg + " takes no value";
            return false;
        }
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--offline") o.host.offline = true;
        if (flag) continue;
        const Valued* opt = nullptr;
        for (const Valued& v : ValuedOptions())
            if (arg == v.name) opt = &v;
        if (!opt) {
            error = (arg.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + pf::QuoteForMessage(arg);
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // Taken as it stands even with a leading dash, which lets "-" stand for a standard
            // stream; ++i keeps the loop from reading it as an option.
            value = argv[++i];
        }
        if (std::string why = opt->apply(value, o); !why.empty()) {
            error = arg + " " + why + ", not " + pf::QuoteForMessage(value);
            return false;
        }
    }
    // --help is honoured even beside options that clash, though a bad value has already failed
    // above.
    if (!o.help) error = CheckCombination(o);
    if (!error.empty()) return false;
    out = std::move(o);
    return true;
}

}  // namespace lumora
