/*
 * Turns a media server's answer into stream addresses. FromAnswer checks the size,
 * UnwrapMediaJsonp strips the call around the JSON, and CreateFromJSON reads the addresses; if one
 * of these steps fails, the caller gets no object at all. SecureStreamUrl is separate and is
 * applied to a single address afterwards.
 */
#include "media/services/mt_film_json.h"

#include "engine/core/text.h"
#include "engine/storage/json.h"

namespace kiro::media {

using namespace engine;

std::optional<MTFilmJSON> MTFilmJSON::CreateFromJSON(std::string_view json) {
    const Result<Json> document = Json::Parse(json, DEEPEST_ANSWER);
    if (!document || !document->IsObject()) return std::nullopt;
    const Json resource = (*document)["mediaResource"];
    const Json dflt = resource["dflt"];
    return MTFilmJSON{
        {.dflt = {dflt["videoURL"].String(), dflt["audioURL"].String(), dflt["slVideoURL"].String()},
         .alt = {resource["alt"]["videoURL"].String()}}};
}

std::optional<MTFilmJSON> MTFilmJSON::FromAnswer(std::string_view answer) {
    if (answer.size() > LARGEST_ANSWER) return std::nullopt;
    const auto json = UnwrapMediaJsonp(answer);
    return json ? CreateFromJSON(*json) : std::nullopt;
}

std::string MTFilmJSON::GetDFLT() const {
    const std::string& url = mediaResource.dflt.videoURL;
    // Without the marker, `find` gives npos and `substr` keeps the whole address.
    return url.substr(0, url.find("?subtitle_identifier="));
}

std::optional<std::string> UnwrapMediaJsonp(std::string_view answer) {
    constexpr std::string_view PREFIX = "$mediaObject.jsonpHelper.storeAndPlay(";
    const std::size_t end = answer.find(");");
    // The last check guards the unsigned subtraction below, which would wrap round if the closing
    // mark came before the prefix's end.
    if (!Contains(answer, PREFIX) || end == answer.npos || end < PREFIX.size()) return std::nullopt;
    return std::string(answer.substr(PREFIX.size(), end - PREFIX.size()));
}

std::string SecureStreamUrl(std::string_view url) {
    if (url.empty() || url.starts_with("https://")) return std::string(url);
    if (url.starts_with("http://")) url.remove_prefix(url.find("//"));
    return "https:" + std::string(url);
}

}  // namespace kiro::media
