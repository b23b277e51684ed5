#pragma once

#include <string>
#include <vector>

// What the Holodeck's documents say. A text that a document leaves out is empty.
namespace kiro::holodeck {

struct HolodeckBildData {
    std::string bildLink;
    std::string altText;
    std::string title;
};

struct HolodeckVideoData {
    /// The poster.
    std::string bildLink;
    std::string titel;
    /// The address of its media description.
    std::string streamLink;
    std::string gueltigAb;
    std::string gueltigBis;
};

/// One block of an article; its `type` chooses the view.
struct HolodeckModulData {
    std::string type;
    std::string headline;
    std::string text;
    std::vector<HolodeckVideoData> videos;
    std::vector<HolodeckBildData> bilder;
    /// The keyword of a link into the app.
    std::string appLink;
};

struct HolodeckKapitelData {
    std::string titel;
    std::string text;
    std::string bildLink;
    std::vector<HolodeckModulData> module;
};

struct HolodeckThemaData {
    std::string titel;
    /// The address of the document with its chapters.
    std::string dataLink;
    /// The picture of its tile.
    std::string bildLink;
    std::vector<HolodeckKapitelData> kapitel;
};

}  // namespace kiro::holodeck
