/*
 * Reads a film's XML description and yields the stream address of its last item, trimmed of
 * surrounding white space, or hands a number lookup on to the film library's parser.
 */
#include "media/cinema360/video_360_parser.h"

#include "engine/core/text.h"
#include "media/services/mt_xml_parser.h"

namespace kiro::media {

std::string Video360Parser::Parse(std::string_view xmlStr) {
    const auto document = engine::Xml::Parse(xmlStr);
    if (!document) return {};
    const auto items = document->Select("//content/item");
    return items.empty() ? std::string{} : engine::Trim(items.back().ChildText("stream3d"));
}

int Video360Parser::ChildNodeValueAsInt(const engine::Xml& parent, std::string_view child) {
    return MTXMLParser::ChildNodeValueAsInt(parent, child);
}

}  // namespace kiro::media
