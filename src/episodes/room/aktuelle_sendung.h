#pragma once

#include <optional>
#include <string>

#include "engine/storage/xml.h"

namespace kiro::episodes {

/// One episode of the show.
struct AktuelleSendung {
    std::string m_dynamicImage;
    std::string m_title;
    std::string m_text;
    std::string m_image;
    /// The address of its still.
    std::string m_videoImage;
    /// The address of its media description.
    std::string m_videoStreamAdaptive;
    /// The day of its broadcast, as it is shown.
    std::string m_from;
    std::string m_to;

    const std::string& DynamicImage() const { return m_dynamicImage; }
    const std::string& Title() const { return m_title; }
    const std::string& Text() const { return m_text; }
    const std::string& Image() const { return m_image; }
    const std::string& VideoImage() const { return m_videoImage; }
    const std::string& VideoStreamAdaptive() const { return m_videoStreamAdaptive; }
    const std::string& From() const { return m_from; }
    const std::string& To() const { return m_to; }
};

}  // namespace kiro::episodes
