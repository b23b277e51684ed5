#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kiro::media {

/// A media object: the streams of one film or piece of audio. A stream that it does not name is empty.
struct MTFilmJSON {
    /// A real answer has a few kilobytes, nested a few levels: far larger or deeper ones are not read.
    static constexpr std::size_t LARGEST_ANSWER = 1 << 20;
    static constexpr int DEEPEST_ANSWER = 32;

    struct Dflt {
        std::string videoURL;
        std::string audioURL;
        /// The version in sign language.
        std::string slVideoURL;
    };
    struct Alt {
        std::string videoURL;
    };
    struct MediaResource {
        Dflt dflt;
        Alt alt;
    };

    /// Nothing if the text is no JSON object.
    static std::optional<MTFilmJSON> CreateFromJSON(std::string_view json);
    /// The same for a server's whole answer; nothing for one beyond the limits above.
    static std::optional<MTFilmJSON> FromAnswer(std::string_view answer);

    /// The default video, without its subtitles.
    std::string GetDFLT() const;
    const std::string& GetDFLT_SL() const { return mediaResource.dflt.slVideoURL; }
    const std::string& GetDFLTAudio() const { return mediaResource.dflt.audioURL; }
    const std::string& GetAlt() const { return mediaResource.alt.videoURL; }

    MediaResource mediaResource;
};

/// Cuts the JSON out of the JSONP text with which a media server answers.
std::optional<std::string> UnwrapMediaJsonp(std::string_view answer);

/// The https address of a stream that a media object names. No stream stays no stream.
std::string SecureStreamUrl(std::string_view url);

}  // namespace kiro::media
