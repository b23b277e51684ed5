#include "engine/scene/scene_catalogue.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string Refusal(SceneCatalogue& scenes, SceneEntry entry) {
    try {
        scenes.Add(std::move(entry));
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

TEST(SceneCatalogueTest, ARefusalNamesWhatClashes) {
    SceneCatalogue scenes;
    scenes.Add({"LevelSelect", [](Object&) {}, 52});
    scenes.Add({"Level24", [](Object&) {}, 51});

    // A level too many lands on the level select's index: the name is new, the index is not.
    EXPECT_THAT(
        Refusal(scenes, {"Level25", [](Object&) {}, 52}),
        AllOf(HasSubstr("52"), HasSubstr("LevelSelect"), HasSubstr("Level25"), Not(HasSubstr("twice"))));
    EXPECT_THAT(Refusal(scenes, {"Level24", [](Object&) {}, 60}), HasSubstr("Level24 is listed twice"));
    EXPECT_EQ(scenes.Entries().size(), 2u);
    EXPECT_EQ(scenes.Find(52)->name, "LevelSelect");
}

}  // namespace
}  // namespace engine
