/*
 * Checks the saved lists of watched films and favourites against real files in a temporary folder.
 * Dropping the lasting objects plays the part of a restart: the next access reads the file again,
 * so only flushed changes return.
 */
#include "media/services/mt_save.h"

#include <gmock/gmock.h>

#include "engine/storage/temp_folder.h"

namespace kiro::media {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct UserStore : testing::Test {
    ~UserStore() override { ResetLasting(); }

    void StartWith(const std::string& fixture) {
        // The reset must follow the writing, or an MTSave already loaded would hide the fixture.
        ASSERT_TRUE(
            WriteFile(folder / "MTSave.gd", *ReadFile("app/services/saves/" + fixture + "/MTSave.gd")));
        ResetLasting();
    }

    TempFolder folder;
    DataFolder data{folder.Root()};
};

TEST_F(UserStore, StartsEmptyAndWritesNothingUntilFlushed) {
    MTSave::Get().AddFavFilm(1);
    EXPECT_FALSE(FileExists(folder / "MTSave.gd"));
    ResetLasting();
    EXPECT_THAT(MTSave::Get().GetFavFilmIDs(), IsEmpty());
}

TEST_F(UserStore, ChangesToAnEarlierFileSurviveARestart) {
    StartWith("typical");
    // One call takes away one entry: 1001 is still listed afterwards. Adding does not look for
    // duplicates either, so it ends up twice among the favourites.
    MTSave::Get().RemoveViewdFilm(1001);
    MTSave::Get().RemoveFavFilm(9);
    MTSave::Get().AddFavFilm(1001);
    MTSave::Get().ResetHoerspiele();
    MTSave::flush();

    ResetLasting();
    EXPECT_THAT(MTSave::Get().GetViewdFilmIDs(), ElementsAre(4004, 1001, 5005));
    EXPECT_THAT(MTSave::Get().GetFavFilmIDs(), ElementsAre(1001, 2002, 3003, 1001));
    EXPECT_THAT(MTSave::Get().GetFavAudioIDs(), IsEmpty());
}

TEST_F(UserStore, SharedAndNullListsAreListsOfTheirOwn) {
    StartWith("unusual");
    // Emptying the favourite films must leave the watched ones, 4 and 5, alone.
    MTSave::Get().ResetFilme();
    MTSave::Get().AddFavAudio(6);
    EXPECT_THAT(MTSave::Get().GetViewdFilmIDs(), ElementsAre(4, 5));
    EXPECT_THAT(MTSave::Get().GetFavAudioIDs(), ElementsAre(6));
}

}  // namespace
}  // namespace kiro::media
