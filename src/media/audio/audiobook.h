#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kiro::media {

/// One item of the audio library, a radio play or a podcast episode; also the record of a downloaded one.
class Audiobook {
public:
    static constexpr int RADIO_PLAY = 1;
    static constexpr int RADIO_STORY = 2;
    static constexpr int OTHER = 3;
    /// Older records call a radio story by this number.
    static constexpr int OLD_RADIO_STORY = 4;
    static constexpr int ONLY_CATEGORY = 1;

    Audiobook() = default;
    Audiobook(int typ, std::string titel, std::string description, std::string duration, std::string stream,
              std::string picture, std::string beginn, std::string ende, int age, int letter, int category,
              std::string sorttitel, bool isFav, int id, std::chrono::sys_days pubDate);

    int Typ() const { return m_typ; }
    const std::string& Titel() const { return m_titel; }
    const std::string& Description() const { return m_description; }
    /// As the feed writes it, such as "00:12:30".
    const std::string& Duration() const { return m_duration; }
    const std::string& Sorttitel() const { return m_sorttitel; }
    /// The address of the mp3 file.
    const std::string& StreamAdaptiv() const { return m_streamAdaptiv; }
    const std::string& StartPic() const { return m_startpic; }
    const std::string& Beginn() const { return m_beginn; }
    const std::string& Ende() const { return m_ende; }
    int Altersfreigabe() const { return m_altersfreigabe; }
    /// 1 to 26 for A to Z; any other number matches no letter.
    int SortCharacterAsInt() const { return m_sortCharacterAsInt; }
    bool IsFav() const { return m_isFav; }
    /// The key of favourites, of the downloaded file and of the cached picture.
    int ZMDBID() const { return m_zmdbid; }
    std::chrono::sys_days PubDate() const { return m_pubDate; }
    /// In megabytes; empty until it has been downloaded.
    const std::string& DownloadSize() const { return m_downloadSize; }

    void SetIsFav(bool isFav) { m_isFav = isFav; }
    void SetDownloadSize(std::string size) { m_downloadSize = std::move(size); }

    bool IsValidForFilter(int type, int letter, int category) const;
    /// Below, at or above zero as `x` comes before, with or after `y`: by sort title, and by date.
    static int Compare(const Audiobook& x, const Audiobook& y);
    static int ComparePubDate(const Audiobook& x, const Audiobook& y);

    static constexpr std::string_view CLASS_NAME = "Audiobook";
    static void Members(auto& self, auto&& visit) {
        visit("m_typ", self.m_typ);
        visit("m_titel", self.m_titel);
        visit("m_description", self.m_description);
        visit("m_duration", self.m_duration);
        visit("m_sorttitel", self.m_sorttitel);
        visit("m_streamAdaptiv", self.m_streamAdaptiv);
        visit("m_startpic", self.m_startpic);
        visit("m_beginn", self.m_beginn);
        visit("m_ende", self.m_ende);
        visit("m_altersfreigabe", self.m_altersfreigabe);
        visit("m_sortCharacterAsInt", self.m_sortCharacterAsInt);
        visit("m_cat", self.m_cat);
        visit("m_isFav", self.m_isFav);
        visit("m_zmdbid", self.m_zmdbid);
        visit("m_pubDate", self.m_pubDate);
        visit("m_downloadSize", self.m_downloadSize);
    }

private:
    int m_typ = OTHER;
    std::string m_titel;
    std::string m_description;
    std::string m_duration;
    std::string m_sorttitel;
    std::string m_streamAdaptiv;
    std::string m_startpic;
    std::string m_beginn;
    std::string m_ende;
    int m_altersfreigabe = 0;
    int m_sortCharacterAsInt = 0;
    int m_cat = ONLY_CATEGORY;
    bool m_isFav = false;
    int m_zmdbid = 0;
    std::chrono::sys_days m_pubDate{};
    std::string m_downloadSize;
};

using Audiobooks = std::vector<Audiobook>;

}  // namespace kiro::media
