/*
 * Checks that save files are read, written back and, if damaged, put aside. The records below
 * describe their own members, and save::Codec uses these descriptions in both directions. Load
 * puts a fixture into a temporary folder, reads it, saves it and reads it once more. Saving goes
 * on in the background, so a later load of the same file has to wait for it, and the folder may go
 * only after the writers have ended.
 */
#include "app/services/save_file.h"

#include <gmock/gmock.h>

#include "engine/storage/temp_folder.h"

namespace kiro {
namespace {

using namespace engine;
using namespace std::chrono;
using testing::ElementsAre;
using testing::Pair;

// Stands for a record of the app. The stored names and CLASS_NAME have to match those in the
// fixtures, while the C++ names are free.
struct Item {
    std::string title;
    std::string size;
    bool liked = false;
    int id = 0;
    sys_seconds date;

    static constexpr std::string_view CLASS_NAME = "Audiobook";
    // As self is deduced, the same list serves a record being filled and a const one being
    // written.
    static void Members(auto& self, auto&& visit) {
        visit("m_titel", self.title);
        visit("m_isFav", self.liked);
        visit("m_zmdbid", self.id);
        visit("m_pubDate", self.date);
        visit("m_downloadSize", self.size);
    }
    // Lets the tests compare whole records, so a member that is lost on the way can't go
    // unnoticed.
    bool operator==(const Item&) const = default;
};

// Two lists of the record above, so reading it covers nested classes as well.
struct Downloads {
    std::vector<Item> plays;
    std::vector<Item> podcasts;

    static constexpr std::string_view CLASS_NAME = "Savegame";
    static void Members(auto& self, auto&& visit) {
        visit("DownloadedAudio", self.plays);
        visit("DownloadedKiroradio", self.podcasts);
    }
    bool operator==(const Downloads&) const = default;
};

struct Levels {
    std::map<int, bool> finished;

    static constexpr std::string_view CLASS_NAME = "PipeGameSave";
    static void Members(auto& self, auto&& visit) { visit("FinishedLevels", self.finished); }
    bool operator==(const Levels&) const = default;
};

/// The files under saves/ were written by an independent serialiser.
struct SaveFile : testing::Test {
    // The path is relative, so the tests have to run in the directory that holds
    // app/services/saves.
    static std::string Fixture(const std::string& name) { return *ReadFile("app/services/saves/" + name); }

    /// Loads a sound file, and checks that its record also survives being saved by us.
    template <class T>
    T Load(const std::string& fixture) {
        EXPECT_TRUE(WriteFile(folder / "save", Fixture(fixture)));
        const T record = LoadSaveFile<T>("/save");
        WriteSaveFile("/save", record);
        EXPECT_EQ(LoadSaveFile<T>("/save"), record);
        // A file that can't be read also yields an empty record, which would equal the expected
        // one for the empty fixtures. Only the missing .damaged file shows that reading worked.
        EXPECT_FALSE(FileExists(folder / "save.damaged"));
        return record;
    }

    // The writers end, having written all, before the folder goes.
    ~SaveFile() override { ResetLasting(); }

    // Declared before data, which takes its path and must be destroyed first.
    TempFolder folder;
    DataFolder data{folder.Root()};
};

TEST_F(SaveFile, KeepsListsOfRecords) {
    const auto downloads = Load<Downloads>("typical/downloadedAudio.gd");
    // Stops the test here if it fails, as the next check reads the first element.
    ASSERT_EQ(downloads.plays.size(), 2);
    EXPECT_EQ(downloads.plays[0],
              (Item{"Das Hörspiel: Der Mond", "41.3", true, 456789, sys_days{2019y / 3 / 5}}));
    ASSERT_EQ(downloads.podcasts.size(), 1);
    EXPECT_EQ(downloads.podcasts[0].title, "Die Wüste blüht");
    EXPECT_EQ(Load<Downloads>("empty/downloadedAudio.gd"), Downloads{});
}

// Saving does not wait for the disk; reading the file again does, and finds the newest of quick saves.
TEST_F(SaveFile, ALoadAfterQuickSavesFindsTheNewest) {
    // Each save holds a different single level, so an older one or a mixture would not pass for
    // the last.
    for (int level = 1; level <= 50; ++level) WriteSaveFile("/save", Levels{{{level, true}}});
    EXPECT_EQ(LoadSaveFile<Levels>("/save"), (Levels{{{50, true}}}));
}

TEST_F(SaveFile, KeepsDictionaries) {
    EXPECT_THAT(Load<Levels>("typical/PipeGameSave.gd").finished,
                ElementsAre(Pair(1, true), Pair(2, true), Pair(3, true), Pair(7, true)));
    EXPECT_EQ(Load<Levels>("empty/PipeGameSave.gd"), Levels{});
}

TEST_F(SaveFile, TakesNullsSharedReferencesAndAnotherLibrary) {
    Item item{.id = -5, .date = sys_days{2020y / 2 / 29} + 1h + 2min + 3s};
    // Each letter takes two bytes in UTF-8, so the title is 400 bytes long. A length above 127
    // needs more than one byte in this format.
    for (int i = 0; i < 200; ++i) item.title += "ü";
    // The list of plays comes out empty, and both podcasts have the same content. The members not
    // set above keep their defaults.
    EXPECT_EQ(Load<Downloads>("unusual/downloadedAudio.gd"), (Downloads{{}, {item, item}}));
}

TEST_F(SaveFile, AFileThatCannotBeReadIsSetAside) {
    const std::string whole = Fixture("typical/downloadedAudio.gd");
    // An empty file, one that breaks off after 1000 bytes, and a whole one that holds another
    // class.
    for (const auto& damaged : {std::string(), whole.substr(0, 1000), Fixture("typical/MTSave.gd")}) {
        ASSERT_TRUE(WriteFile(folder / "save", damaged));
        EXPECT_EQ(LoadSaveFile<Downloads>("/save"), Downloads{});
        // The file is moved and not copied, so the next load does not stumble over it again, and
        // its content is kept unchanged.
        EXPECT_FALSE(FileExists(folder / "save"));
        EXPECT_EQ(*ReadFile(folder / "save.damaged"), damaged);
    }
}

TEST_F(SaveFile, AChangedByteIsAtWorstAFailure) {
    const std::string whole = Fixture("typical/downloadedAudio.gd");
    int refused = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Adding 1 gives a neighbouring value, while adding 0x80 flips the top bit: 0x41 becomes
        // 0x42 and 0xC1.
        for (const int change : {1, 0x80}) {
            std::string bytes = whole;
            bytes[at] = static_cast<char>(bytes[at] + change);
            const auto graph = nrbf::Read(bytes);
            // Bytes that form no graph are turned down here already and not counted. A graph that
            // can be read goes on to the codec, which may accept it or throw Failure.
            if (!graph) continue;
            try {
                save::Source source(*graph);
                save::Codec<Downloads>::Read(source, graph->root);
            } catch (const Failure&) {
                ++refused;  // anything else thrown would have ended the app
            }
        }
    }
    // Makes sure that some changes got past the first reading and were refused by the codec, or
    // the loop would prove little.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace kiro
