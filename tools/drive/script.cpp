/*
 * Reads commands line by line, runs each against the driver and writes one JSON answer for it. A
 * line is split into words, the first word picks an entry from a table, and the entry's usage text
 * also decides how many arguments are accepted. Errors travel as exceptions from wherever they
 * arise up to RunScript, which turns them into the failed answer and stops.
 */
#include "drive/script.h"

#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/figures.h"
#include "drive/monkey.h"
#include "engine/core/text.h"
#include "engine/device/recording_device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"
#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "engine/video/streams.h"

namespace drive {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

/// The words of a command. Double quotes hold blanks, and # starts a comment.
class Words {
public:
    // Splits in a single pass. `tap "Play now" 2` gives three words; quotes may also open inside a
    // word, so `a"b c"d` is the one word `ab cd`. An unquoted # ends the line even in the middle
    // of a word.
    explicit Words(std::string_view line) {
        bool quoted = false, inWord = false;
        for (const char character : line) {
            if (!quoted && character == '#') break;
            const bool blank = !quoted && std::isspace(static_cast<unsigned char>(character));
            // The opening quote itself starts the word, so that `""` yields an empty word rather
            // than none.
            if (!blank && !inWord) words.emplace_back();
            inWord = !blank;
            if (character == '"') {
                quoted = !quoted;
            } else if (inWord) {
                words.back() += character;
            }
        }
        if (quoted) throw std::runtime_error("a quote is not closed");
    }

    std::size_t Count() const { return words.size(); }
    // `at` throws for a missing word, which ends up as an error answer.
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    bool IsNumber(std::size_t index) const { return index < Count() && ParseFloat(words[index]); }
    float Number(std::size_t index) const {
        if (!IsNumber(index))
            throw std::runtime_error(fmt::format("\"{}\" is not a number", words.at(index)));
        return *ParseFloat(words[index]);
    }
    // Returns the fallback if the word is absent. Accepts 0 up to a million seconds.
    float Seconds(std::size_t index, float fallback = 0) const {
        constexpr float LONGEST = 1e6;
        const float seconds = index < Count() ? Number(index) : fallback;
        if (seconds < 0 || seconds > LONGEST) throw std::runtime_error(words[index] + " is not a duration");
        return seconds;
    }
    // A missing word counts as 0, so `tap Play` means the same as `tap Play 0`.
    int Whole(std::size_t index) const {
        const auto number = index < Count() ? ParseInt(words[index]) : 0;
        if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a whole number", words[index]));
        return *number;
    }
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    std::vector<std::string> words;
};

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json Look(const Driver& driver) {
    // The keys whose content may be missing start as null or an empty list, so an answer has the
    // same keys whether or not there is a player or a stream.
    Json look{{"scene", driver.Scene()},     {"time", Rounded(Clock::Get().RealTime())},
              {"texts", driver.Texts()},     {"targets", Json::array()},
              {"player", nullptr},           {"playing", nullptr},
              {"handed_over", Json::array()}};
    for (const Target& target : driver.Targets()) {
        const IVec2 centre{target.centre}, size{target.size};
        look["targets"].push_back(
            {{"name", target.name}, {"x", centre.x}, {"y", centre.y}, {"w", size.x}, {"h", size.y}});
    }
    if (const Object* player = Stage::Get().FindWithTag("Player")) {
        const Vec3 at = player->Position();
        look["player"] = {Rounded(at.x), Rounded(at.y), Rounded(at.z)};
    }
    if (const auto stream = Streams::Get().Playing())
        look["playing"] = {{"url", stream->url}, {"time", Rounded(stream->time)}};
    // The cast throws unless the device is a RecordingDevice, so `look` depends on the one that
    // main installs.
    for (const auto& [to, what] : dynamic_cast<RecordingDevice&>(Device::Get()).handedOver) {
        look["handed_over"].push_back({{"to", to}, {"what", what}});
    }
    return look;
}

// Takes seconds: a sample of 0.0166 is shown as 16.6. Without samples all three figures are 0.
Json Milliseconds(const std::vector<double>& seconds) {
    return {{"p50", Rounded(Percentile(seconds, 50) * 1000)},
            {"p99", Rounded(Percentile(seconds, 99) * 1000)},
            {"max", Rounded(Percentile(seconds, 100) * 1000)}};
}

// `redrawn_kpx` is the average per logic frame in thousands of pixels, and 0 if no frame ran,
// which avoids a division by zero.
Json Stats(Driver& driver) {
    const FrameRecord record = driver.TakeRecord();
    std::size_t objects = 0;
    // One is taken off for each root: a subtree of 5 adds 4.
    for (Object* root : Stage::Get().Roots()) objects += root->Subtree().size() - 1;
    return {{"frames", record.logic.size()},
            {"logic_ms", Milliseconds(record.logic)},
            {"draw_ms", Milliseconds(record.drawing)},
            {"draw_calls", record.mostDrawCalls},
            {"presented", record.presented},
            {"redrawn_kpx",
             Rounded(record.logic.empty() ? 0 : record.redrawnPixels / 1000 / record.logic.size())},
            {"objects", objects},
            {"texture_mb", Rounded(Texture::BytesInUse() / MEGABYTE)},
            {"magnification", Rounded(Painter::TakeLargestMagnification())},
            {"rss_mb", Rounded(ResidentMegabytes())}};
}

void Until(Driver& driver, const Words& words) {
    const float seconds = words.Seconds(3, Driver::PATIENCE);
    if (words[1] == "scene") return driver.UntilScene(words[2], seconds);
    if (words[1] == "text") return driver.UntilText(words[2], seconds);
    if (words[1] == "target") return driver.UntilTarget(words[2], seconds);
    throw std::runtime_error("until takes scene, text or target");
}

void Tap(Driver& driver, const Words& words) {
    // Two numbers mean a point on the screen. `tap 7` alone has no second number and so taps the
    // target named 7.
    if (words.IsNumber(1) && words.IsNumber(2)) return driver.Tap(words.Point(1));
    driver.Tap(words[1], words.Whole(2));
}

void SetNetwork(const std::string& kind) {
    if (kind == "wifi") return Network::Get().Set(Reachability::WIFI);
    if (kind == "mobile") return Network::Get().Set(Reachability::MOBILE);
    if (kind == "none") return Network::Get().Set(Reachability::NONE);
    throw std::runtime_error("network takes wifi, mobile or none");
}

/// Returns what the answer holds besides "ok".
Json CarryOut(Driver& driver, const Words& words) {
    struct Command {
        std::string_view name;
        /// Brackets mark what may be left out.
        std::string_view arguments;
        Action run;
    };
    // Stays an empty object unless `look` or `stats` replaces it, so other commands answer with
    // just "ok".
    Json answer = Json::object();
    // Built anew for each command, because the actions refer to this call's `driver`, `words` and
    // `answer`.
    const Command commands[]{
        {"wait", "SECONDS", [&] { driver.Wait(words.Seconds(1)); }},
        {"until", "scene|text|target WHAT [SECONDS]", [&] { Until(driver, words); }},
        {"tap", "NAME|X [N|Y]", [&] { Tap(driver, words); }},
        {"drag", "X1 Y1 X2 Y2 SECONDS [HOLD]",
         [&] { driver.Drag(words.Point(1), words.Point(3), words.Seconds(5), words.Seconds(6)); }},
        {"down", "FINGER X Y", [&] { driver.Down(words.Whole(1), words.Point(2)); }},
        {"move", "FINGER X Y", [&] { driver.Move(words.Whole(1), words.Point(2)); }},
        {"up", "FINGER", [&] { driver.Up(words.Whole(1)); }},
        {"back", "", [&] { driver.Back(); }},
        {"network", "wifi|mobile|none", [&] { SetNetwork(words[1]); }},
        {"monkey", "SECONDS", [&] { PlayLikeAMonkey(driver, words.Seconds(1)); }},
        {"shot", "FILE", [&] { driver.Shot(words[1]); }},
        {"look", "", [&] { answer = Look(driver); }},
        {"stats", "", [&] { answer = Stats(driver); }},
    };

    const Command* command = std::ranges::find(commands, words[0], &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("unknown command " + words[0]);
    // The usage text is split like a command. For `drag` it has six words and one bracket, so five
    // or six arguments pass. Each optional argument therefore needs a bracket of its own and must
    // be a single word.
    const std::size_t given = words.Count() - 1, most = Words{command->arguments}.Count();
    if (given > most || given + std::ranges::count(command->arguments, '[') < most) {
        // Trimming removes the blank left at the end when a command takes no arguments.
        throw std::runtime_error(Trim(fmt::format("usage: {} {}", command->name, command->arguments)));
    }
    command->run();
    return answer;
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Counts blank and comment lines as well, so that the number in an error matches the line
        // in the script.
        ++number;
        Json answer{{"ok", true}};
        try {
            const Words words{line};
            // Lines without words get no answer at all, so answers can be fewer than lines.
            if (words.Count() == 0) continue;
            answer.update(CarryOut(driver, words));
        } catch (const std::exception& error) {
            // Replaces the whole answer, so nothing of a half-done command is reported.
            answer = {{"ok", false}, {"error", fmt::format("line {}: {}", number, error.what())}};
        }
        // Bytes that are not valid UTF-8 are replaced, where the default would throw outside the
        // `try`. `endl` flushes, so a program at the other end of a pipe can read each answer
        // before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (!answer["ok"]) return false;
    }
    return true;
}

}  // namespace drive
