#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/lasting.h"
#include "engine/scene/component.h"

namespace kiro {

/// Reports to the two web-analytics services: Webtrekk takes pixels, Piano takes events. Each report is one
/// request, sent at once and never repeated, and none is sent while tracking is switched off.
class AnalyticsService : public engine::Component {
public:
    /// A pixel's one to three content groups, ready for its address.
    using Groups = std::vector<std::string>;
    /// An event's chapters, as plain text.
    using Chapters = std::array<std::string, 3>;

    // The names of Piano's events.
    static constexpr std::string_view PAGE = "page.display";
    static constexpr std::string_view ACTION = "click.action";
    static constexpr std::string_view NAVIGATION = "click.navigation";

    /// How each service knows a part of the app, and a click in it.
    struct Section {
        Groups groups;
        Chapters chapters;
        std::string_view clickEvent = ACTION;
    };

    /// A pixel to Webtrekk, with the click it tells of, if any.
    struct Pixel {
        Groups groups;
        std::optional<std::string> click;
    };
    /// An event to Piano.
    struct Piano {
        std::string_view event;
        Chapters chapters;
        std::string click;
    };
    /// What one report sends: its requests, in order.
    using Report = std::vector<std::variant<Pixel, Piano>>;

    /// A page view, to both services.
    static Report Page(Groups groups, Chapters chapters);
    /// A click in a section, to both services.
    static Report Click(const Section& section, std::string pixelClick, std::string pianoClick);

    static std::int64_t GetTimestampUnix();

    /// A page view; `ct` only goes to the log.
    void CompletePianoAnalyticsPixel(std::string cg5, std::string cg6 = {}, std::string cg7 = {},
                                     std::string_view ct = {});
    void CompletePianoAnalyticsClickActionPixel(std::string cg5, std::string cg6, std::string cg7,
                                                std::string_view ct);
    void CompletePianoAnalyticsNavigationPixel(std::string cg5, std::string cg6, std::string cg7,
                                               std::string_view ct);

protected:
    void Send(const Report& report);

private:
    void SendPixel(const Groups& groups, std::optional<std::string_view> click = {});
    void SendPiano(std::string_view event, const Chapters& chapters, std::string_view click = {});

    static constexpr std::size_t DIGIT_VALIDATION_NUMBER = 19;

    void OnStart() override;
    static void ResetEID();
    std::string GenerateNewEID();

    /// Adds the visitor and the time to a pixel's address, and sends it.
    void CompletePixel(const std::string& pixel);
    static void SendCompletePixel(std::string_view completePixel);
    static void SendPianoAnalyticsPixel(std::string completePixel);

    /// This installation's id at Webtrekk.
    std::string s_EID;
    bool s_EIDinitialized = false;
    /// This installation's id at Piano.
    std::string s_PA_GUID;
    bool s_PA_GUIDinitialized = false;
};

}  // namespace kiro
