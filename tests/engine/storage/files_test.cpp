/*
 * Checks that files are replaced as a whole or not at all. AtomicFile gathers its text beside the
 * target, and only Commit puts it in place; without that the draft goes with the object.
 * DataFolder clears the drafts of earlier runs when it is built, and SafeFileName turns names from
 * outside into names that stay in their folder.
 */
#include "engine/storage/files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/temp_folder.h"

namespace engine {
namespace {

auto CountFiles(const TempFolder& folder) {
    return std::distance(std::filesystem::directory_iterator(folder.Root()), {});
}

TEST(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "a", "old"));
    {
        AtomicFile file(folder / "a");
        EXPECT_TRUE(file.Append("new"));
        EXPECT_EQ(*ReadFile(folder / "a"), "old");
    }
    EXPECT_EQ(*ReadFile(folder / "a"), "old");
    EXPECT_EQ(CountFiles(folder), 1);
}

TEST(Files, WhatAKillHasLeftIsGoneAtALaterStart) {
    const TempFolder folder;
    for (const char* name : {"a.mp3", "b.mp3.part-123456"}) ASSERT_TRUE(WriteFile(folder / name, "old"));
    // This draft is open while DataFolder clears up, and must survive or Commit would fail.
    AtomicFile running(folder / "c.mp3");
    const DataFolder data(folder.Root());
    EXPECT_TRUE(running.Commit());
    EXPECT_TRUE(FileExists(folder / "a.mp3"));
    EXPECT_EQ(CountFiles(folder), 2);
}

TEST(Files, AFullDiskIsReportedAndLeavesTheOldFile) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "a", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays, because an ordinary process could not raise it again.
    const rlimit tight{10, usual.rlim_max};
    // By default this signal would end the process; ignored, it lets the write fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto written = WriteFile(folder / "a", std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(*ReadFile(folder / "a"), "old");
    EXPECT_EQ(CountFiles(folder), 1);
}

TEST(Files, OutsideNamesStayInTheirFolder) {
    EXPECT_EQ(SafeFileName("Käse & Brot..v2?.png"), "Käse & Brot..v2?.png");

    const TempFolder folder;
    const std::string endless(999, 'x');
    const std::vector<std::string> names{"",       ".",         "..",          "../a",
                                         "/etc/a", {"a\0b", 3}, "1" + endless, "2" + endless};
    for (const auto& name : names) EXPECT_TRUE(WriteFile(folder / SafeFileName(name), "")) << name;
    // Each name needs a file of its own, so no two may turn into the same one.
    EXPECT_EQ(CountFiles(folder), std::ssize(names));

    const DataFolder data(folder.Root());
    EXPECT_EQ(data.Resolve("/mediathek/x.png"), folder / "mediathek/x.png");
    EXPECT_EQ(data.Resolve("/../x.png"), folder / "_../x.png");
}

}  // namespace
}  // namespace engine
