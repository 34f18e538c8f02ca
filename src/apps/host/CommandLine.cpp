/*
 * Builds the options that host programs share, checks their values and runs a program with one
 * scheme of messages and exit codes. `CommandLine` binds the shared options to a `HostOptions`,
 * and `RunProgram` does the work for it and for programs that bring their own `CLI::App`. The raw
 * arguments are first tidied and searched for unknown options, then parsed by CLI11, then searched
 * for empty values, and only after that does the program start. Checks return an empty string for
 * a good value and a message otherwise, as CLI11 expects.
 */
#include "apps/host/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include <CLI/CLI.hpp>

namespace host {

using namespace engine;

namespace {

// The exit code when the program itself throws; the next one is for a command line that was
// refused.
constexpr int kFailed = 1;
constexpr int kMisused = 2;
constexpr int kLongestSide = 8192;
/// The first of the packed files that a run reads.
constexpr char kPackedSettings[] = "settings.json";
constexpr char kWanted[] = "give it the folder that the build packs the content into";

/// A value given, as a message shows it.
std::string Shown(std::string_view text) { return text.empty() ? "an empty value" : std::string(text); }

void ReadSize(const std::string& text, HostOptions& options) {
    const List<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and is refused by the lower bound. The count is checked
    // as well, because "1280" alone would serve as both first and last side, and "1280x9x640"
    // would lose its middle.
    options.width = TryParseInt(sides.First()).value_or(0);
    options.height = TryParseInt(sides.Last()).value_or(0);
    if (sides.Count() != 2 || Min(options.width, options.height) < 1 ||
        Max(options.width, options.height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x640, not " + text);
    }
}

/// A check that says in plain words what is wrong with the path that an option or argument was given.
CLI::Validator PathCheck(bool isFolder, const std::string& wanted) {
    return CLI::Validator(
        [isFolder, wanted](const std::string& path) -> std::string {
            if (path.empty()) return "was given an empty path; give it " + wanted;
            // With an error code the file system functions do not throw, so a path that cannot be
            // examined is reported like one that is not there.
            std::error_code ignored;
            const bool isThere = isFolder ? std::filesystem::is_directory(path, ignored)
                                          : std::filesystem::is_regular_file(path, ignored);
            if (isThere) return "";
            return fmt::format("was given {}, which is no {}; give it {}", path, isFolder ? "folder" : "file", wanted);
        },
        isFolder ? "FOLDER" : "FILE");
}

/// The option that an argument names, without a value given after "=", or empty when it names none.
std::string OptionNamed(std::string_view argument) {
    // "-5" is a value and not an option, so it can follow an option as its number.
    const bool isNumber = argument.size() > 1 && std::isdigit(static_cast<unsigned char>(argument[1]));
    if (!argument.starts_with('-') || argument == "-" || argument == "--" || isNumber) return "";
    // "--seed=7" gives "--seed"; without "=" the whole argument is the name.
    return std::string(argument.substr(0, argument.find('=')));
}

void ReadSeed(const std::string& text, HostOptions& options) {
    // `from_chars` would stop quietly at the first character that is no digit, so the text is
    // checked as a whole. Its error still matters for a number of digits only that does not fit 64
    // bits.
    const bool isWhole =
        !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (!isWhole || error != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError(
            "--seed", fmt::format("expected a whole number from 0 to {}, not {}", UINT64_MAX, Shown(text)));
    }
    options.seed = seed;
}

/// The data folder may not exist yet, but it must be named.
CLI::Validator NamedFolder(const std::string& wanted) {
    return CLI::Validator(
        [wanted](const std::string& path) -> std::string {
            return path.empty() ? "was given an empty path; give it " + wanted : "";
        },
        "FOLDER");
}

void ReadDate(const std::string& text, HostOptions& options) {
    options.date = DateTime::TryParse(text);
    if (!options.date) throw CLI::ValidationError("--date", "expected a date such as 2025-03-01T12:00:00, not " + text);
}

/// The options that an argument may name at its place: a subcommand's own, once its name has been given.
const CLI::App& AppAt(const CLI::App& app, const std::vector<std::string>& arguments, size_t index) {
    const CLI::App* current = &app;
    // Starts at 1 to pass over the program's name. Each subcommand name found on the way moves the
    // search one level down, so the same option can be known at one place and unknown at another.
    for (size_t earlier = 1; earlier < index; ++earlier) {
        // The empty filter yields all subcommands. Without an argument the call would give only
        // the parsed ones, and nothing has been parsed yet.
        for (const CLI::App* sub : current->get_subcommands({})) {
            if (!sub->get_name().empty() && sub->get_name() == arguments[earlier]) current = sub;
        }
    }
    return *current;
}

/// "--option=" gives an option an empty value, as "--option ''" does; otherwise the next argument would be taken for
/// it.
void SplitEmptyValues(const CLI::App& app, std::vector<std::string>& arguments) {
    for (size_t index = 1; index < arguments.size(); ++index) {
        // This refers into the vector, so it must not be used after the insertion below, which can
        // move the strings.
        const std::string& argument = arguments[index];
        if (argument == "--") return;
        const std::string name = OptionNamed(argument);
        if (name.empty() || argument != name + "=") continue;
        const CLI::Option* option = AppAt(app, arguments, index).get_option_no_throw(name);
        // Flags take no value and are left as they are, as are unknown names, which
        // `RefuseUnknownOptions` reports next.
        if (!option || option->get_type_size_max() == 0) continue;
        arguments[index] = name;
        // "--date=" followed by "play.txt" becomes "--date", "", "play.txt", so the file name
        // stays an argument of its own.
        arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(index) + 1, "");
        // Steps over the empty value just inserted.
        ++index;
    }
}

/// Before the arguments are read, so that an unknown option is not taken for the value of another.
void RefuseUnknownOptions(const CLI::App& app, const std::vector<std::string>& arguments) {
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // What follows "--" is arguments only.
        if (argument == "--") return;
        const std::string name = OptionNamed(argument);
        const CLI::App& here = AppAt(app, arguments, index);
        if (name.empty() || here.get_option_no_throw(name)) continue;
        // The value is shown only to help find the mistake: "--sed 5" is reported as "there is no
        // option --sed (given 5)". A following argument that is itself an option is not taken for
        // a value.
        std::string value;
        if (argument.size() > name.size()) {
            value = argument.substr(name.size() + 1);
        } else if (index + 1 < arguments.size() && OptionNamed(arguments[index + 1]).empty()) {
            value = arguments[index + 1];
        }
        const std::string given = value.empty() ? "" : fmt::format(" (given {})", value);
        throw CLI::ParseError(
            fmt::format("there is no option {}{}; {} --help lists the options", name, given, app.get_name()),
            CLI::ExitCodes::ExtrasError);
    }
}

/// Every option and argument given an empty value that its own check let by, in the subcommands given too.
void RefuseEmptyValues(const CLI::App& app, const std::string& program) {
    // Can run only after parsing, since the results are empty before. `program` is handed down
    // unchanged, so that the message names the program even for an option of a subcommand.
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_type_size_max() == 0) continue;
        if (std::ranges::none_of(option->results(), &std::string::empty)) continue;
        throw CLI::ValidationError(option->get_name(),
                                   fmt::format("was given an empty value; {} --help tells what it takes", program));
    }
    // The filter lets everything through, because a nameless option group has to be looked into
    // whether or not it counts as parsed.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        // An option group has no name, and its options are the program's own.
        if (sub->get_name().empty() || sub->parsed()) RefuseEmptyValues(*sub, program);
    }
}

/// A number that a program can use: not infinite, nor "nan".
std::optional<float> FiniteNumber(const std::string& text) {
    const std::optional<float> value = TryParseFloat(text);
    if (value && std::isfinite(*value)) return value;
    return std::nullopt;
}

}  // namespace

// Accepts a folder that does not exist yet, as long as nothing on the way to it is a file. For
// "out/run/1" with only "out" there, the search climbs two levels, finds a folder and is content.
CLI::Validator FolderToWrite(const std::string& wanted) {
    return CLI::Validator(
        [wanted](const std::string& path) -> std::string {
            if (path.empty()) return "was given an empty path; give it " + wanted;
            std::error_code ignored;
            // The nearest of the path and the folders above it that exists must be a folder.
            for (std::filesystem::path at = std::filesystem::absolute(path, ignored); !at.empty();
                 at = at.parent_path()) {
                if (!std::filesystem::exists(at, ignored)) {
                    // The root is its own parent, so without this the climb would never end on a
                    // path where nothing exists.
                    if (at == at.parent_path()) break;
                    continue;
                }
                if (std::filesystem::is_directory(at, ignored)) return "";
                // Tells the two mistakes apart: the path is itself a file, or a file stands where
                // one of its parent folders should be.
                if (at == std::filesystem::absolute(path, ignored)) {
                    return fmt::format("was given {}, which is a file; give it {}", path, wanted);
                }
                return fmt::format("was given {}, which lies under the file {}; give it {}", path, at.string(), wanted);
            }
            return "";
        },
        "FOLDER");
}

// Returns an empty string for a whole number from `low` to `high`, both included, and otherwise
// the message to show. A leading minus is allowed, a plus is not.
std::string WholeNumberProblem(std::string_view text, int64_t low, int64_t high) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // The minus has been cut off by now, so "-" alone leaves no digits and is refused.
    const bool isWhole = !digits.empty() && std::ranges::all_of(digits, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isInBounds = error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
    if (isWhole && isInBounds) return "";
    // A whole number too large even for 64 bits is still a whole number, and only out of bounds.
    const bool isTooLarge = isWhole && !text.starts_with('-') && (error != std::errc() || value > high);
    // An upper bound of the largest `int` is mentioned only to someone who exceeded it. With `low`
    // 1, "0" gets "1 or more", while "3000000000" gets "from 1 to 2147483647".
    if (high == std::numeric_limits<int>::max() && !isTooLarge)
        return fmt::format("expected a whole number, {} or more, not {}", low, Shown(text));
    return fmt::format("expected a whole number from {} to {}, not {}", low, high, Shown(text));
}

CLI::Validator WholeNumber(int low, int high) {
    // The bounds are captured by value, because the check runs during parsing, long after this
    // call has returned.
    return CLI::Validator([=](const std::string& text) { return WholeNumberProblem(text, low, high); }, "WHOLE");
}

// `low` itself is allowed here, whereas `NumberAbove` and `NumberBetween` leave out their bounds.
// All three refuse infinity and "nan" through `FiniteNumber`.
CLI::Validator NumberFrom(float low, const std::string& what) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            const std::optional<float> value = FiniteNumber(text);
            if (value && *value >= low) return "";
            return fmt::format("expected {}, {} or more, not {}", what, low, Shown(text));
        },
        "NUMBER");
}

CLI::Validator NumberAbove(float low, const std::string& what) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            const std::optional<float> value = FiniteNumber(text);
            if (value && *value > low) return "";
            return fmt::format("expected {} above {}, not {}", what, low, Shown(text));
        },
        "NUMBER");
}

CLI::Validator NumberBetween(float low, float high, const std::string& what) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            const std::optional<float> value = FiniteNumber(text);
            if (value && *value > low && *value < high) return "";
            return fmt::format("expected {} above {} and below {}, not {}", what, low, high, Shown(text));
        },
        "NUMBER");
}

// The options are bound by reference and written during parsing, so `options` must stay alive and
// in place until `Run` is done. Whatever it holds beforehand stays for the options that are not
// given.
CommandLine::CommandLine(const std::string& program, const std::string& description, HostOptions& options)
    : app_(std::make_unique<CLI::App>(description, program)) {
    app_->add_option("--data-dir", options.dataFolder, "The folder of the player's data")
        ->check(NamedFolder("the folder of the player's data, which is made if it is missing"));
    app_->add_option("--content-dir", options.contentFolder, "The folder of the packed content")
        ->check(PathCheck(true, "the folder that the build packs the content into"));
    app_->add_option("--settings", options.settingsFile, "A JSON file laid over the shipped settings")
        ->check(PathCheck(false, "a JSON file of settings"));
    // Seed, date and size are taken as text, so that the readers above decide what is valid and
    // word the message.
    app_->add_option_function<std::string>(
        "--seed", [&](const std::string& text) { ReadSeed(text, options); }, "The seed of all chance: 0 or more");
    app_->add_option_function<std::string>(
        "--date", [&](const std::string& text) { ReadDate(text, options); },
        "The time at the start: 2025-03-01T12:00:00");
    app_->add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen in pixels: 1280x640");
    // Without a scene a window would show nothing, for ever.
    app_->add_option("--scene", options.firstScene, "The scene to start with")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& scene) -> std::string {
                return scene.empty() ? "was given an empty name; give it a scene such as Scenes/Start" : "";
            },
            "SCENE"));
    app_->add_flag("--offline", options.offline, "Play as a device without a network");
    app_->add_flag("--developer", options.developer, "Open the developer tools: the GM button, panel and console");
}

// Destroying `app_` needs the complete `CLI::App`, which is known here.
CommandLine::~CommandLine() = default;

// `flag` is written when `Run` parses, so it must outlive that call and has its final value only
// inside the program.
void CommandLine::AddFlag(const std::string& name, bool& flag, const std::string& description) {
    app_->add_flag(name, flag, description);
}

// `description` serves twice: in the help text and in the message about a wrong path. `file` must
// live until `Run` has parsed.
void CommandLine::AddRequiredFile(const std::string& name, std::string& file, const std::string& description) {
    app_->add_option(name, file, description)->required()->check(PathCheck(false, "a file: " + description));
}

// The program has no exit code of its own: it returns for 0 and throws for failure.
int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
    return RunProgram(*app_, argc, argv, [&] {
        program();
        return 0;
    });
}

CLI::Validator PackedContentCheck() {
    return CLI::Validator(
        [](const std::string& path) -> std::string {
            std::error_code ignored;
            if (path.empty()) return fmt::format("was given an empty path; {}", kWanted);
            if (!std::filesystem::is_directory(path, ignored)) {
                return fmt::format("was given {}, which is no folder; {}", path, kWanted);
            }
            // The settings file stands for the whole content: a folder without it is refused
            // before the program starts. The folder itself is tested first, so that each mistake
            // gets its own message.
            if (!std::filesystem::is_regular_file(std::filesystem::path(path) / kPackedSettings, ignored)) {
                return fmt::format("was given {}, which holds no packed content; {}", path, kWanted);
            }
            return "";
        },
        "FOLDER");
}

// Returns the exit code and lets no `std::exception` out. `program` runs inside the same `try`, so
// what it throws is printed the same way.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
    const auto fail = [&app](const std::exception& cause, int exitCode) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), cause.what());
        return exitCode;
    };
    try {
        std::vector<std::string> arguments(argv, argv + argc);
        // Must precede both the search for unknown options and the parsing, which then see
        // "--option=" as two arguments.
        SplitEmptyValues(app, arguments);
        RefuseUnknownOptions(app, arguments);
        std::vector<const char*> words;
        // These pointers lead into `arguments`, which must not change from here until the parsing
        // is over.
        for (const std::string& argument : arguments) words.push_back(argument.c_str());
        app.parse(static_cast<int>(words.size()), words.data());
        RefuseEmptyValues(app, app.get_name());
        return program();
    } catch (const CLI::Success& help) {
        // A request for help arrives as `CLI::Success`, which is a `ParseError` too, so it has to
        // be caught first. `exit` prints the text and gives 0.
        return app.exit(help);
    } catch (const CLI::ParseError& misuse) {
        // `ParseError` is in turn a `std::exception`, so this handler must stay ahead of the
        // general one, or misuse would end with the code for a failed run.
        return fail(misuse, kMisused);
    } catch (const std::exception& failure) {
        return fail(failure, kFailed);
    }
}

}  // namespace host
