#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "media/services/filter_state.h"

namespace kiro::media {

/// One film of the content host's list.
class Film {
public:
    struct Fields {
        int typ = 0;
        /// Up to three, from 1; 0 for none.
        std::array<int, 3> categories{};
        int season = 0;
        std::string titel;
        std::string sorttitel;
        /// From 1 for "a" to 26; any other value matches no letter.
        int sortCharacterAsInt = 0;
        int zmdbid = 0;
        /// The address of its media object.
        std::string streamAdaptiv;
        /// The path of its still on the content host, without size and extension.
        std::string startpic;
        /// Begins with "dd.mm.yyyy".
        std::string beginn;
        std::string ende;
        bool isFav = false;
    };

    /// The list's type 4 becomes type 2.
    explicit Film(Fields read);

    int Typ() const { return fields.typ; }
    const std::array<int, 3>& Categories() const { return fields.categories; }
    int Cat1() const { return fields.categories[0]; }
    int Cat2() const { return fields.categories[1]; }
    int Cat3() const { return fields.categories[2]; }
    int Season() const { return fields.season; }
    const std::string& Titel() const { return fields.titel; }
    const std::string& SortTitel() const { return fields.sorttitel; }
    int SortCharacterAsInt() const { return fields.sortCharacterAsInt; }
    int ZMDBID() const { return fields.zmdbid; }
    const std::string& StreamAdaptiv() const { return fields.streamAdaptiv; }
    const std::string& StartPic() const { return fields.startpic; }
    const std::string& Beginn() const { return fields.beginn; }
    const std::string& Ende() const { return fields.ende; }
    bool IsFav() const { return fields.isFav; }
    void SetIsFav(bool isFav) { fields.isFav = isFav; }

    /// A search text that is not empty counts in place of the choice.
    bool IsValidForFilter(const FilterState::Choice& choice, std::string_view searchText) const;

private:
    Fields fields;
};

/// Lists and tiles share their films, so a like shows in all of them.
using Films = std::vector<std::shared_ptr<Film>>;

}  // namespace kiro::media
