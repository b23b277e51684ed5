/*
 * Turns the two kinds of XML document into theme data. The index yields a title, a link and a
 * picture for each theme; a theme's own document yields its chapters, with ReadModule reading each
 * module. Both report failure through their result and then leave the caller's data as it was.
 */
#include "holodeck/holodeck_xml_parser.h"

#include "engine/core/text.h"
#include "engine/storage/html.h"
#include "engine/storage/xml.h"

namespace kiro::holodeck {

using namespace engine;

namespace {

// The documents give chapter and module pictures without an ending, so one of these is added.
// CachedPicture knows the same endings and may exchange them for a wider one.
constexpr const char* LARGE = "-1920.jpg";
constexpr const char* MEDIUM = "-1280.jpg";
constexpr const char* SMALL = "-512.jpg";

std::string BodyText(const Xml& element) {
    return Replace(element.ChildText("text"), "<br />", "");
}

HolodeckModulData ReadModule(const Xml& element) {
    HolodeckModulData module{.type = element.ChildText("type"),
                             .headline = OneLineText(element.ChildText("headline")),
                             .text = BodyText(element),
                             .appLink = element.ChildText("applink")};
    // A poster is larger where the module is a video itself than where the video only accompanies
    // it.
    for (const Xml& video : element.Children("video")) {
        module.videos.push_back(
            {.bildLink = video.ChildText("bild") + (module.type == "video" ? MEDIUM : SMALL),
             .titel = OneLineText(video.ChildText("title")),
             .streamLink = video.ChildText("streamAdaptiv"),
             .gueltigAb = video.ChildText("gueltigab"),
             .gueltigBis = video.ChildText("gueltigbis")});
    }
    // A picture "a/b" becomes "a/b-1280.jpg" in a "bild" module, but "a/b-512.jpg" beside a text.
    const char* pictureSize = module.type == "bild" || module.type == "bilderbox" ? MEDIUM : SMALL;
    for (const Xml& picture : element.Children("bild")) {
        module.bilder.push_back({.bildLink = picture.ChildText("url") + pictureSize,
                                 .altText = OneLineText(picture.ChildText("alt")),
                                 .title = OneLineText(picture.ChildText("title"))});
    }
    return module;
}

}  // namespace

// Appends to `themes` without clearing it.
Result<> HolodeckXMLParser::Parse(std::string_view index, std::vector<HolodeckThemaData>& themes) {
    const auto xml = Xml::Parse(index);
    if (!xml) return Failure{xml.Error()};
    for (const Xml& theme : xml->Select("//themen/thema")) {
        themes.push_back({.titel = OneLineText(theme.ChildText("titel")),
                          .dataLink = theme.ChildText("link"),
                          .bildLink = theme.ChildText("bild")});
    }
    return {};
}

Result<> HolodeckXMLParser::Parse(std::string_view document, HolodeckThemaData& theme) {
    const auto xml = Xml::Parse(document);
    if (!xml) return Failure{xml.Error()};

    // Collected apart and handed over at the end, so that a failure halfway leaves no partial
    // article, and reading a theme again replaces its chapters instead of doubling them.
    std::vector<HolodeckKapitelData> chapters;
    for (const Xml& element : xml->Select("//thema/kapitel")) {
        const Xml modules = element.Child("module");
        // One chapter without the list fails the whole document.
        if (!modules) return Failure{"a chapter has no list of modules"};
        HolodeckKapitelData chapter{.titel = OneLineText(element.ChildText("titel")),
                                    .text = BodyText(element),
                                    .bildLink = element.ChildText("bild") + LARGE};
        for (const Xml& module : modules.Children("modul")) chapter.module.push_back(ReadModule(module));
        chapters.push_back(std::move(chapter));
    }
    theme.kapitel = std::move(chapters);
    return {};
}

}  // namespace kiro::holodeck
