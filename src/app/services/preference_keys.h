#pragma once

#include "analytics/tracking_keys.h"

namespace kiro {

/// The keys of the preference store that more than one screen shares.
struct PreferenceKeys : TrackingKeys {
    using Key = std::string_view;

    // The parents' switches, 0 or 1. Videos need Wi-Fi unless that has been switched off.
    static constexpr Key WLAN_VIDEOS = "se_wl_vi";
    static constexpr Key EXTERN_VIDEOPLAYER = "se_ex_vi";
    static constexpr Key MEDIATHEK_LIEBLINGS_AN = "me_lie_an";

    static constexpr Key WAKEBOARD_TRAINING_LASTTRY = "wb_tr_lasttry";
    static constexpr Key WAKEBOARD_TRAINING_LENGTH = "wb_tr_length";
    /// A stem, completed by "_YEAR_MONTH".
    static constexpr Key WAKEBOARD_MONTHLY_FINISHED = "wb_mo_fi";
    static constexpr Key WAKEBOARD_MONTHLY_ALL = "wb_mo_al";
    static constexpr Key SENSO_HIGHSCORE = "so_highscore";
    static constexpr Key PIPE_GAME_LEVEL = "pi_ga_le";
    static constexpr Key PIPE_GAME_NOTIFY_RESET = "pi_ga_no_re";
    static constexpr Key GAME_123_MODE = "ga_123_mo";
    static constexpr Key DIZOZODO_PROGRESS = "ro_ki_pr";

    /// A stem, completed by "_" and the number of the picture frame.
    static constexpr Key AKTUELLE_SENDUNG_RAHMEN = "ak_se_ra";

    static constexpr Key OSTERN_YEAR = "ost_ye";
    /// A stem, completed by "_" and the egg's id.
    static constexpr Key OSTERN_EGG = "ost_eg";
    static constexpr Key OSTERN_AUDIOMEDIATHEK = "ost_au_me";
};

}  // namespace kiro
