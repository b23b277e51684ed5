/*
 * Reads the settings file and fills in the addresses that it leaves out. ReadSettings parses the
 * TOML and walks its tables, joining nested names with dots; each full key is looked up in a map
 * of readers that write straight into the Settings. The first key or value that will not do ends
 * the reading with a failure that names it. Completed is a separate step, which App takes once the
 * content host is known.
 */
#include "main/settings.h"

#include <map>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/storage/files.h"

namespace kiro {
namespace {

using namespace engine;

/// Takes the value of one key; throws if it will not do.
using Reader = std::function<void(const std::string&)>;

// The reader keeps a reference, so the field must outlive it.
Reader Into(std::string& field) {
    return [&field](const std::string& value) { field = value; };
}

// Maps the text to one of the listed values. The error leaves out the key, which ReadTable puts in
// front: device.camera cannot be "usb".
template <class T>
Reader OneOf(T& field, std::map<std::string, T> choices) {
    return [&field, choices](const std::string& value) {
        if (!choices.contains(value)) throw std::runtime_error(fmt::format("cannot be \"{}\"", value));
        field = choices.at(value);
    };
}

// The keys are full dotted paths, and they also tell ReadTable which tables may occur, so a new
// setting needs just an entry here. The readers point into `settings`, which must stay in place
// while they are used.
std::map<std::string, Reader> ReadersFor(Settings& settings, const Path& folder) {
    Addresses& to = settings.addresses;
    // A relative name counts from the settings file's folder, not from the working directory. What
    // is kept is the file's text, not its path.
    const auto certificate = [&settings, folder](const std::string& name) {
        const auto text = ReadFile(folder / name);
        if (!text) throw std::runtime_error("cannot be read: " + text.Error());
        settings.trustedCertificates = *text;
    };
    return {
        {"content.host", Into(to.contentHost)},
        {"content.trusted_certificate", certificate},
        {"content.holodeck_index", Into(to.holodeckIndex)},
        {"content.differences_list", Into(to.differencesList)},
        {"content.old_media_host", Into(to.oldMediaHost)},
        {"content.new_media_host", Into(to.newMediaHost)},
        {"content.podcasts.aktuelle_sendung", Into(to.aktuelleSendungFeed)},
        {"content.podcasts.einschlafen", Into(to.einschlafenFeed)},
        {"content.podcasts.kirozoom", Into(to.kirozoomFeed)},
        {"content.podcasts.radio", Into(to.radioFeed)},
        {"analytics.pixel_host", Into(settings.analytics.pixelHost)},
        {"analytics.account", Into(settings.analytics.account)},
        {"analytics.event_host", Into(settings.analytics.eventHost)},
        {"analytics.site", Into(settings.analytics.site)},
        {"contact.mail", Into(to.mail)},
        {"contact.privacy_page", Into(to.privacyPage)},
        {"device.platform",
         OneOf(settings.device.platform, {{"android", Platform::ANDROID}, {"other", Platform::OTHER}})},
        {"device.network", OneOf(settings.network, {{"auto", std::nullopt},
                                                    {"wifi", Reachability::WIFI},
                                                    {"mobile", Reachability::MOBILE},
                                                    {"none", Reachability::NONE}})},
        {"device.camera",
         OneOf(settings.device.camera,
               {{"auto", CameraChoice::AUTO}, {"demo", CameraChoice::DEMO}, {"none", CameraChoice::NONE}})},
        {"device.plugin_package",
         [&settings](const std::string& package) {
             settings.device.pluginClass = NativeInfOnline::ClassIn(package);
         }},
    };
}

// Calls itself for each known section with the section's name and a dot added to the prefix:
// "content." and then "content.podcasts." lead to "content.podcasts.radio".
Result<> ReadTable(const toml::table& table, const std::string& prefix,
                   const std::map<std::string, Reader>& readers) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string{name.str()};
        // The dot makes the match end at a whole name: "content" is a section because of
        // "content.host", but "cont" is not.
        const bool isSection = std::ranges::any_of(
            readers, [&](const auto& entry) { return entry.first.starts_with(key + '.'); });
        // A section's name with a plain value instead of a table falls through and is reported as
        // an unknown key.
        if (isSection && node.is_table()) {
            if (auto read = ReadTable(*node.as_table(), key + '.', readers); !read) return read;
            continue;
        }
        if (!readers.contains(key)) return Failure{"unknown key " + key};
        if (!node.is_string()) return Failure{key + " must be a text in quotes"};
        // Readers refuse a value by throwing; here that turns into a Failure like the others.
        try {
            readers.at(key)(node.as_string()->get());
        } catch (const std::runtime_error& error) {
            return Failure{key + ' ' + error.what()};
        }
    }
    return {};
}

}  // namespace

Result<Settings> ReadSettings(const Path& file) {
    const auto failure = [&](std::string_view why) {
        return Failure{fmt::format("{}: {}", file.string(), why)};
    };
    // This error is passed on as it comes, while the later ones get the file's name in front.
    const auto text = ReadFile(file);
    if (!text) return Failure{text.Error()};
    try {
        // Filled in place through the readers, and handed out only if the whole table was read.
        Settings settings;
        const auto read = ReadTable(toml::parse(*text), "", ReadersFor(settings, file.parent_path()));
        if (!read) return failure(read.Error());
        return settings;
    } catch (const toml::parse_error& error) {
        return failure(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

// Slashes at the host's end go first, since each path brings its own. Addresses that are already
// set stay as they are.
Addresses Completed(Addresses given) {
    while (given.contentHost.ends_with('/')) given.contentHost.pop_back();
    const auto complete = [&](std::string& address, const char* path) {
        if (address.empty()) address = given.contentHost + path;
    };
    complete(given.holodeckIndex, "/holodeck/holodeck.xml");
    complete(given.differencesList, "/fehlersuche/games.xml");
    // The empty path makes both media hosts the content host itself.
    complete(given.oldMediaHost, "");
    complete(given.newMediaHost, "");
    complete(given.aktuelleSendungFeed, "/podcasts/aktuelle_sendung.xml");
    complete(given.einschlafenFeed, "/podcasts/einschlafen.xml");
    complete(given.kirozoomFeed, "/podcasts/kirozoom.xml");
    complete(given.radioFeed, "/podcasts/radio.xml");
    return given;
}

}  // namespace kiro
