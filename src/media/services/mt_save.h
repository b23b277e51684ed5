#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/services/save_file.h"

namespace kiro::media {

struct MTSaveController;

/// The user store: the ids of the child's favourite films and audio items, and of the films watched. Change
/// it, then `flush`. An id is there once for each time that it was added.
class MTSave : public SavedRecord<MTSave, MTSaveController> {
public:
    const std::vector<int>& GetFavFilmIDs() const { return FavFilmIDs; }
    const std::vector<int>& GetFavAudioIDs() const { return FavAudioIDs; }
    const std::vector<int>& GetViewdFilmIDs() const { return ViewdFilmIDs; }

    bool IsFavAudio(int id) const { return std::ranges::count(FavAudioIDs, id) > 0; }

    void AddFavFilm(int id) { FavFilmIDs.push_back(id); }
    void AddFavAudio(int id) { FavAudioIDs.push_back(id); }
    void AddViewdFilm(int id) { ViewdFilmIDs.push_back(id); }

    void RemoveFavFilm(int id) { RemoveFirst(FavFilmIDs, id); }
    void RemoveFavAudio(int id) { RemoveFirst(FavAudioIDs, id); }
    void RemoveViewdFilm(int id) { RemoveFirst(ViewdFilmIDs, id); }

    void ResetFilme() { FavFilmIDs.clear(); }
    void ResetHoerspiele() { FavAudioIDs.clear(); }
    void ResetViewdFilme() { ViewdFilmIDs.clear(); }
    void Reset() { *this = {}; }

    static constexpr std::string_view FILE_NAME = "/MTSave.gd";
    static constexpr std::string_view CLASS_NAME = "MTSave";
    static void Members(auto& self, auto&& visit) {
        visit("FavFilmIDs", self.FavFilmIDs);
        visit("FavAudioIDs", self.FavAudioIDs);
        visit("ViewdFilmIDs", self.ViewdFilmIDs);
    }

private:
    static void RemoveFirst(std::vector<int>& ids, int id);

    std::vector<int> FavFilmIDs;
    std::vector<int> FavAudioIDs;
    std::vector<int> ViewdFilmIDs;
};

/// Reads and writes the user store's file.
struct MTSaveController : SaveFileController<MTSave> {};

}  // namespace kiro::media
