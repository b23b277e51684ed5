/*
 * Turns the text of the episode list into one episode: the text is parsed as XML, the item at the
 * wanted place is picked, and its child texts become the title, the still's address, the stream
 * and the dates.
 */
#include "episodes/room/aktuelle_sendung_xml_parser.h"

#include "app/services/addresses.h"
#include "engine/storage/html.h"
#include "episodes/shared/downloads.h"

namespace kiro::episodes {

std::string AktuelleSendungXMLParser::AKTUELLE_SENDUNG_PREFIX() {
    return addresses->contentHost + "/";
}

Result<std::optional<AktuelleSendung>> AktuelleSendungXMLParser::Parse(std::string_view text, int index) {
    const auto document = Xml::Parse(text);
    if (!document) return Failure{document.Error()};
    const std::vector<Xml> items = document->Select("//content/item");
    // Places count from 1, so 0 is out of range too; a place outside the list is a success without
    // an episode.
    if (index < 1 || index > std::ssize(items)) return {};

    const Xml& item = items[index - 1];
    // An item without a picture path keeps an empty address, since prefix and suffix alone would
    // name no picture.
    const std::string still = ChildNodeValueAsString(item, "startpic");
    return std::optional{AktuelleSendung{
        .m_title = OneLineText(ChildNodeValueAsString(item, "titel")),
        .m_videoImage = still.empty() ? "" : AKTUELLE_SENDUNG_PREFIX() + still + AKTUELLE_SENDUNG_SUFFIX,
        .m_videoStreamAdaptive = SecureAddress(item.Child("streamAdaptiv")),
        .m_from = OneLineText(ChildNodeValueAsString(item, "beginn")),
        .m_to = ChildNodeValueAsString(item, "ende"),
    }};
}

}  // namespace kiro::episodes
