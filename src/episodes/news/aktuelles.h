#pragma once

#include <string>

namespace kiro::episodes {

/// One news entry, or the entry of a billboard in the world.
struct Aktuelles {
    /// The address of the picture on the billboard.
    std::string m_dynamicImage;
    std::string m_title;
    std::string m_text;
    /// The addresses of the slide's picture, of its video's still and of that video's media description.
    std::string m_image;
    std::string m_videoImage;
    std::string m_videoStreamAdaptive;
    std::string m_from;
    std::string m_to;
    /// The keyword of an in-app link.
    std::string m_applink;

    const std::string& DynamicImage() const { return m_dynamicImage; }
    const std::string& Title() const { return m_title; }
    const std::string& Text() const { return m_text; }
    const std::string& Image() const { return m_image; }
    const std::string& VideoImage() const { return m_videoImage; }
    const std::string& VideoStreamAdaptive() const { return m_videoStreamAdaptive; }
    const std::string& From() const { return m_from; }
    const std::string& To() const { return m_to; }
    const std::string& AppLink() const { return m_applink; }
};

}  // namespace kiro::episodes
