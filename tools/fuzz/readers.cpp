// Every reader of outside data, for libFuzzer. KIRO_READER names the one to try.

#include <cstdlib>
#include <fstream>
#include <map>

#include "app/services/save_codec.h"
#include "engine/core/encoding.h"
#include "engine/core/text.h"
#include "engine/graphics/picture.h"
#include "engine/net/url.h"
#include "engine/storage/html.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/text_block.h"
#include "engine/video/playlists.h"
#include "episodes/news/aktuelles_xml_parser.h"
#include "episodes/room/aktuelle_sendung_xml_parser.h"
#include "games/pipe/data/pipe_game_save.h"
#include "games/pipe/data/pipe_game_xml_parser.h"
#include "games/small/differences/games_list.h"
#include "holodeck/holodeck_xml_parser.h"
#include "media/audio/audio_mt_xml_parser.h"
#include "media/audio/savegame.h"
#include "media/cinema360/video_360_parser.h"
#include "media/films/film_order.h"
#include "media/services/mt_film_json.h"
#include "media/services/mt_save.h"
#include "media/services/mt_xml_parser.h"
#include "timemachine/clip_graph.h"
#include "timemachine/clip_table.h"

namespace kiro {
namespace {

using Bytes = std::string_view;

// Aborting makes libFuzzer report the input as a crash. Unlike `assert`, it also works in builds
// that define NDEBUG.
void Require(bool promise) {
    if (!promise) std::abort();
}

// Reads the graph as one kind of record, writes that record into a new graph, and requires the
// encoded result to be readable again. The values are not compared. A Failure just means that this
// input does not hold such a record; any other exception escapes and ends the run.
template <class Record>
void ReadAs(const nrbf::Graph& graph) {
    try {
        save::Source source{graph};
        nrbf::Graph again;
        again.root = save::Codec<Record>::Write(again, save::Codec<Record>::Read(source, graph.root));
        Require(static_cast<bool>(nrbf::Read(nrbf::Write(again))));
    } catch (const Failure&) {
        // It is another record.
    }
}

void SaveFile(Bytes bytes) {
    const auto graph = nrbf::Read(bytes);
    if (!graph) return;
    // The same graph is tried as each of the three records, since the input does not say which it
    // holds.
    ReadAs<media::MTSave>(*graph);
    ReadAs<media::Savegame>(*graph);
    ReadAs<pipe::PipeGameSave>(*graph);
}

void MediaObject(Bytes bytes) {
    const auto object = media::MTFilmJSON::FromAnswer(bytes);
    if (object) timemachine::DeriveStreamUrl(media::SecureStreamUrl(object->GetDFLT()), object->GetAlt());
}

/// A media description as large and as deep as the first bytes say, around the rest: none is read that
/// goes beyond the limits, and none takes long.
void MediaSize(Bytes bytes) {
    // Three bytes can express up to 16777215, so the remainder caps the nesting below 4194304
    // levels.
    constexpr std::size_t MOST_LEVELS = 1 << 22;
    constexpr std::size_t PADDING_STEP = 16 << 10;
    if (bytes.size() < 4) return;
    const auto byte = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]));
    };
    // The bytes 0, 1, 2 give 258 levels. Four bytes are thus enough to describe an answer of
    // several megabytes, which the fuzzer would hardly reach by growing its input.
    const std::size_t levels = (byte(0) << 16 | byte(1) << 8 | byte(2)) % MOST_LEVELS;
    const std::size_t padding = byte(3) * PADDING_STEP;
    bytes.remove_prefix(4);

    std::string answer = "$mediaObject.jsonpHelper.storeAndPlay(" + std::string(padding, ' ') + R"({"x": )";
    answer.append(levels, '[');
    answer += bytes;
    answer.append(levels, ']');
    answer += "});";
    const auto object = media::MTFilmJSON::FromAnswer(answer);
    // The object and the lists before the rest are already too deep, whatever the rest holds.
    const bool tooDeep = levels + 1 > static_cast<std::size_t>(media::MTFilmJSON::DEEPEST_ANSWER);
    // The check runs one way: a refusal is fine for any input, but an object may come only from an
    // answer within both limits. The outer object counts as a level, so as many lists as
    // DEEPEST_ANSWER are already one too many.
    Require(!object || (answer.size() <= media::MTFilmJSON::LARGEST_ANSWER && !tooDeep));
}

void FilmLists(Bytes bytes) {
    media::Films films;
    // Input that this parser rejects does not reach the sorting or the two parsers below.
    if (!media::MTXMLParser::Parse(bytes, films)) return;
    media::SortByTitle(films);
    media::SortNewestFirst(films);
    std::ignore = episodes::AktuelleSendungXMLParser::Parse(bytes);
    media::Video360Parser::Parse(bytes);
}

void Podcast(Bytes bytes) {
    media::Audiobooks items;
    std::ignore = media::AudioMTXMLParser::Parse(bytes, items);
}

void News(Bytes bytes) {
    std::vector<episodes::Aktuelles> entries;
    // Both rounds share `entries`, so the second parse starts with whatever the first left there.
    for (const char* billboard : {"litfass", "plakat_wand"})
        std::ignore = episodes::AktuellesXMLParser::Parse(billboard, bytes, entries);
}

void Holodeck(Bytes bytes) {
    // Holds one element from the start, because the first overload fills a single theme through
    // `front()`.
    std::vector<holodeck::HolodeckThemaData> themes(1);
    std::ignore = holodeck::HolodeckXMLParser::Parse(bytes, themes.front());
    std::ignore = holodeck::HolodeckXMLParser::Parse(bytes, themes);
}

void ClipTable(Bytes bytes) {
    using enum timemachine::Direction;
    timemachine::ClipGraph graph;
    auto* clip = graph.InitContentData(bytes);
    // Walks at most six steps, so clips that lead back to each other cannot keep it going. Even
    // steps go forward to 1980, 1982 and 1984, odd ones go back, and a null clip ends the walk.
    for (int step = 0; clip && step < 6; ++step) {
        graph.Arrive(*clip);
        clip = step % 2 ? graph.NextDestination(BACK) : graph.DestinationByYear(FORWARD, 1980 + step);
    }
}

void GameLists(Bytes bytes) {
    if (const auto games = small::ParseStDXML(bytes)) small::ThemesOf(*games);
    pipe::LevelList levels;
    pipe::PipeGameXMLParser::Parse(bytes, levels);
}

/// An answer whose first line is its Content-Type: it reads as valid UTF-8, and its titles as one line.
void OutsideTexts(Bytes bytes) {
    const std::size_t end = bytes.find('\n');
    // Without a line break the whole input is the body and the type is empty.
    const Bytes type = end == bytes.npos ? Bytes{} : bytes.substr(0, end);
    const std::string text = DecodeText(end == bytes.npos ? bytes : bytes.substr(end + 1), type);
    Require(ToUtf8(ToUtf16(text)) == text);
    const std::string line = OneLineText(text);
    Require(!Contains(line, "\n") && line == Trim(line));
    const std::string paragraphs = ParagraphText(text);
    // Three line breaks in a row are ruled out, so at most one empty line separates two
    // paragraphs.
    Require(paragraphs == Trim(paragraphs) && !Contains(paragraphs, "\n\n\n"));
}

void Texts(Bytes bytes) {
    // Static, so that the fonts are set up once and not for every input.
    static const Fonts fonts;
    const TextBlock block{ReadMarkup(bytes, {.size = 40}), {.width = 300, .height = 400}};
    const std::string name = SafeFileName(bytes);
    // The name has to work as a single path component: neither empty nor a dot entry, without a
    // slash, and within the 255 bytes that common Linux file systems allow.
    Require(!name.empty() && name != "." && name != ".." && name.size() < 256 && !Contains(name, "/"));
    IsLoopbackAddress(bytes);
    EscapeUrl(ToUpper(bytes));
}

void Playlists(Bytes bytes) {
    for (const std::string& named :
         NamedPlaylists(std::string{bytes}, "https://host/films/a/master.m3u8?x=1"))
        Require(named.find('\n') == std::string::npos);
}

void Pictures(Bytes bytes) {
    // Four bytes for each pixel. Width is widened before the multiplication, as 65536 x 65536
    // would overflow an int.
    if (const auto picture = DecodePicture(bytes))
        Require(picture->rgba.size() == std::size_t(picture->width) * picture->height * 4);
}

void PreferenceFile(Bytes bytes) {
    // Not through `WriteFile`, which waits for the disk.
    std::ofstream{DataFolder::Get().Resolve("preferences.json"), std::ios::binary} << bytes;
    // The unnamed stream above is closed at the end of its own statement, so the bytes are in the
    // file before the preferences are opened.
    Preferences{}.GetString("ro_ki_pr");
}

}  // namespace
}  // namespace kiro

// Called by libFuzzer once per input within one process. The statics are set up on the first call
// and then shared, in this order because the data folder needs the path of the temporary one. Seed
// and start date are fixed to help an input behave alike on each run.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace kiro;
    static const TempFolder folder;
    static const DataFolder dataFolder{folder.Root()};
    static const Chance chance{1};
    static const Clock clock{DateTime{2022, 12, 18}};
    static const std::map<std::string, void (*)(Bytes)> READERS{
        {"save", SaveFile},
        {"media", MediaObject},
        {"media-size", MediaSize},
        {"films", FilmLists},
        {"podcast", Podcast},
        {"news", News},
        {"holodeck", Holodeck},
        {"clips", ClipTable},
        {"games", GameLists},
        {"texts", Texts},
        {"preferences", PreferenceFile},
        {"playlists", Playlists},
        {"pictures", Pictures},
        {"outside-texts", OutsideTexts},
    };
    // Looked up on the first call only, so one process tries one reader. The variable must be set;
    // a name that is not in the table makes `at` throw.
    static const auto read = READERS.at(std::getenv("KIRO_READER"));
    read({data, size});
    return 0;
}
