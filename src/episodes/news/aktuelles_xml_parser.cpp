/*
 * Reads the configuration file into entries and maps each kind of billboard to its object id and
 * the key of its kept picture. Parse treats the news id apart: it gathers the news list, while
 * other ids pick matching objects from another branch of the document. Both ways build their
 * entries with the same reader.
 */
#include "episodes/news/aktuelles_xml_parser.h"

#include "app/services/addresses.h"
#include "engine/storage/html.h"
#include "media/services/mt_xml_parser.h"

namespace kiro::episodes {

namespace {

// The billboard's picture is passed in because its place differs: news entries share one picture,
// and an object carries its own. The other fields come from the entry itself.
Aktuelles ReadEntry(const Xml& entry, const Xml& billboardPicture) {
    using Parser = AktuellesXMLParser;
    return {
        .m_dynamicImage = SecureAddress(billboardPicture),
        .m_title = OneLineText(Parser::ChildNodeValueAsString(entry, "ueberschrift")),
        .m_text = Parser::ChildNodeValueAsString(entry, "text"),
        .m_image = SecureAddress(entry.Child("bild")),
        .m_videoImage = SecureAddress(entry.Child("video").Child("bild")),
        .m_videoStreamAdaptive = SecureAddress(entry.Child("video").Child("streamAdaptiv")),
        .m_from = Parser::ChildNodeValueAsString(entry, "video", "gueltigab"),
        .m_to = Parser::ChildNodeValueAsString(entry, "video", "gueltigbis"),
        .m_applink = Parser::ChildNodeValueAsString(entry, "applink"),
    };
}

}  // namespace

Billboard Billboard::Of(NewsSource::DataType dataType) {
    // Each billboard has its own key, so that one's last picture does not replace another's.
    const auto billboard = [](const char* id, const char* key) {
        return Billboard{id, {"/aktuelles/", key}};
    };
    using enum NewsSource::DataType;
    switch (dataType) {
        case ZAUN: return billboard("plakat_am_zaun", "zaun_last_saved_image");
        case BAUM: return billboard("schild_am_baum", "baum_last_saved_image");
        case FLUGZEUG: return billboard("banner_am_flugzeug", "flugzeug_last_saved_image");
        case WAND: return billboard("plakat_wand", "wand_last_saved_image");
        case AKTUELLES: break;
    }
    // AKTUELLES breaks out of the switch to get here, so the function returns a billboard on every
    // path.
    return billboard(AktuellesXMLParser::NEWS, "litfass_last_saved_image");
}

std::string AktuellesXMLParser::Address() {
    return addresses->contentHost + "/_kiroapp/kiroapp.xml";
}

Result<> AktuellesXMLParser::Parse(std::string_view objectID, std::string_view text,
                                   std::vector<Aktuelles>& list) {
    const auto document = Xml::Parse(text);
    // Fails before anything is appended, so the caller's list is unchanged on an error.
    if (!document) return Failure{document.Error()};
    if (objectID == NEWS) {
        const Xml sharedPicture = document->SelectFirst("//config/aktuelles/bild");
        for (const Xml& entry : document->Select("//config/aktuelles/aktuell")) {
            list.push_back(ReadEntry(entry, sharedPicture));
        }
        return {};
    }
    // An id that matches nothing is still a success and adds no entry, so callers have to test for
    // an empty list. If several objects share the id, each is appended.
    for (const Xml& entry : document->Select("//config/objekte/objekt")) {
        if (entry.ChildText("objekt_id") == objectID)
            list.push_back(ReadEntry(entry, entry.Child("objekt_bild")));
    }
    return {};
}

int AktuellesXMLParser::ChildNodeValueAsInt(const Xml& node, std::string_view name) {
    return media::MTXMLParser::ChildNodeValueAsInt(node, name);
}

}  // namespace kiro::episodes
