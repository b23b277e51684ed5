#pragma once

#include "app/frame/basics.h"
#include "app/navigation/scene_names.h"

// What one screen leaves for the next. The class that reads each of these inherits it, so that an opener
// needs to know no section.
namespace kiro {

/// Where Kiro stands when the next scene with Kiro starts.
struct ReturnPosition {
    static constexpr Vec3 NO_POSITION{-1, -1, -1};
    static constexpr float TOP_BASELINE = -2.25f;
    /// Under water and under ground.
    static constexpr float BOTTOM_BASELINE = -12.75f;

    enum class Level { SURFACE, UNDER_GROUND, UNDER_WATER };

    static inline Lasting<Vec3> InitPos{NO_POSITION};
    static inline Lasting<bool> s_isUnderWaterStatic;
    static inline Lasting<bool> s_isOnSkateboardStatic;

    static void ReturnTo(float x, Level level = Level::SURFACE) {
        InitPos = Vec3{x, level == Level::SURFACE ? TOP_BASELINE : BOTTOM_BASELINE, 0};
        s_isUnderWaterStatic = level == Level::UNDER_WATER;
    }
};

/// The x at which Kiro comes back from each section that the world opens. The world places the object that
/// opens a section from the same number, and the games hub's table returns Kiro to it, so that moving the one
/// moves the others.
namespace return_x {
/// The village square: the news, the current episode, the cinema on the hill, the time machine.
inline constexpr float VILLAGE = 0;
inline constexpr float THEMES = -12;
inline constexpr float TREE_POSTER = 10.5f;
inline constexpr float ASTEROID = 20;
inline constexpr float FENCE_POSTER = 85.5f;
inline constexpr float FILMS = 112;
inline constexpr float AUDIO = 114;
inline constexpr float ROBOT = 116;
inline constexpr float MAIL = 123;
/// The treasure chest under water, and the games that the hub opens from there.
inline constexpr float GAMES = 142;
inline constexpr float PHOTO_BOOTH = 165;
inline constexpr float PIPE = 180;
inline constexpr float AEROPLANE = 214;
inline constexpr float NUMBER_SIGNS = 227;
}  // namespace return_x

struct LiftState {
    /// The underground lift is up at the surface.
    static inline Lasting<bool> isActivated;
};

/// How the watch-and-listen hub opens.
struct HubStart {
    enum class StartParameter {
        DEFAULT,
        SEHEN,
        HOEHREN,
        /// A media section was opened from the world, and leads back there.
        WELT,
        RUN_AKTUELLE_SENDUNG,
        RUN_AKTUELLE_SENDUNG_HOEREN,
        RUN_EINSCHLAFPODCAST,
        RUN_KIROZOOM,
        RUN_MEDIATHEK,
        RUN_ZUFALLSSENDUNG,
        RUN_ZEITREISE,
        RUN_360KINO,
        RUN_RADIO,
    };

    static inline Lasting<StartParameter> s_startParameter;

    static bool CameFromWorld() { return *s_startParameter == StartParameter::WELT; }
};

struct GameOrigin {
    /// The game was opened from the world, and leads back there.
    static inline Lasting<bool> s_jumpToWorld;
};

struct GateTarget {
    /// The scene behind the parental gate.
    static inline Lasting<std::string> SceneLink{scene_name::WORLD};
};

/// What the audio library shows.
struct AudioSection {
    enum class Podcast { AKTUELLE_SENDUNG, EINSCHLAFEN, KIROZOOM, RADIO };

    static inline Lasting<Podcast> _currentPodcast;
    static inline Lasting<bool> hasFeature;
    static inline Lasting<int> podcastMode;

    /// The section with its usual layout: podcasts feature their newest episode, the radio plays do not.
    static void ChooseSection(Podcast podcast) {
        _currentPodcast = podcast;
        hasFeature = podcast != Podcast::RADIO;
        podcastMode = *hasFeature ? 2 : 0;
    }
};

/// Which billboard's entries the news scene shows.
struct NewsSource {
    enum class DataType { AKTUELLES, ZAUN, BAUM, FLUGZEUG, WAND };

    static inline Lasting<DataType> dataType;
};

struct CinemaRoomStart {
    /// The cinema room lowers its screen at once.
    static inline Lasting<bool> s_TriggerAktuelleSendung;
};

}  // namespace kiro
