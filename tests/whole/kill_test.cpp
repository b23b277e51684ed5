/*
 * Runs kiro-drive as a process of its own that writes files by a script, and kills it in the
 * middle of a write or keeps its files from growing. Then the app starts in the test's own process
 * on the same data folder, and all that is left there must be whole. Each activity supplies the
 * script, Player runs it and collects its output, and Mishap judges the folder. The process has to
 * have ended before the folder is judged, or both would use it at once.
 */
#include <csignal>

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/graphics/picture.h"
#include "engine/storage/preferences.h"
#include "games/pipe/data/pipe_game_save.h"
#include "media/audio/downloads.h"
#include "media/audio/savegame.h"
#include "media/services/mt_save.h"
#include "support/app_test.h"

namespace kiro {
namespace {

using namespace engine;

/// Something that writes files: how to get there, and the round that is then repeated.
struct Activity {
    std::string name;
    std::string scene;
    // Each line has to end with a line break, since the test counts these to know how many answers
    // to await.
    std::string approach;
    // A "#" stands for the number of the round: in round 2, "tap Like #" becomes "tap Like 2".
    std::string round;
    /// What a whole run leaves in the data folder.
    std::string written;
    /// The folder in it that gets the downloads or photos.
    std::string subfolder;
};

// GoogleTest finds this by its name and prints the activity with it, instead of its raw bytes.
void PrintTo(const Activity& activity, std::ostream* out) {
    *out << activity.name;
}

const Activity ACTIVITIES[]{
    {"Likes", "Mediathek", "until target Like\nwait 2\n", "tap Like #\ntap Like 8\n", "MTSave.gd"},
    {"Downloads", "AudioMediathek", "until target ShowInfo\nwait 2\n",
     "until target ShowInfo\ntap ShowInfo #\nuntil target Download\ntap Download\nuntil text Löschen 5\ntap "
     "Hide\nwait 1\n",
     "downloadedAudio.gd", "audio"},
    {"Wins", "PipeGameScene", "",
     "until target PipeGameToolbarItem\nwait 2\ndrag 1109 113 563 410 0.1\nuntil target Next\nback\nuntil "
     "target StartLevel\nwait 1\ntap StartLevel\n",
     "PipeGameSave.gd"},
    {"Selfies", "AktuelleSendungScene", "wait 1\ndrag 500 690 900 690 0.1 1.6\nuntil target DeviceCam\n",
     "tap DeviceCam\nwait 1\ntap DeviceCam\nwait 0.5\n", "preferences.json", "aktuelleSendung"},
};

constexpr int ROUNDS = 3;
/// A file is made, filled and renamed.
constexpr int STEPS_OF_A_WRITE = 3;

/// kiro-drive as a process of its own, doing some rounds of an activity.
class Player {
public:
    /// `limits` are shell commands that run before it.
    Player(const Activity& activity, const Path& dataFolder, int firstRound = 0,
           const std::string& limits = "") {
        // A run that begins at round 3 does rounds 3, 4 and 5, and so touches other items than one
        // that begins at 0.
        std::string script = activity.approach;
        for (int round = firstRound; round < firstRound + ROUNDS; ++round)
            script += Replace(activity.round, "#", std::to_string(round));
        // The values come in as arguments, so that bash does not interpret what is in them. With
        // exec the program takes over the shell's process, so `id` is its own and a kill hits it
        // and not a shell around it. The script arrives on its standard input, and its log joins
        // its answers.
        const std::string shell = limits + R"(exec "$0" --scene "$1" --data-dir "$2" 2>&1 < <(echo "$3"))";
        const std::string program = AssetPath("../../bin/kiro-drive");
        const char* arguments[]{"bash",
                                "-c",
                                shell.c_str(),
                                program.c_str(),
                                activity.scene.c_str(),
                                dataFolder.c_str(),
                                script.c_str(),
                                nullptr};

        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (posix_spawnp(&id, "bash", &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("no shell");
        posix_spawn_file_actions_destroy(&actions);
        // As long as this end were open here, reading would never come to an end, and End() would
        // wait for ever.
        close(ends[1]);
        outlet = ends[0];
    }
    // Closes the pipe only. The process is collected by End(), which has to be called for each
    // player.
    ~Player() { close(outlet); }

    void AwaitAnswers(int count) {
        // Splitting gives one piece more than there are answers. For a count of 2 it reads on with
        // one or two pieces and stops at three, or when the output ends.
        while (std::ssize(Split(output, R"({"ok":)")) <= count && ReadOutput()) {
        }
    }

    /// Kills it at that step of writing files in the folders, which a moment chosen by the clock seldom hits.
    void KillWhileWriting(const std::vector<Path>& folders, int steps) {
        const int watch = inotify_init1(IN_CLOEXEC);
        for (const Path& folder : folders) {
            // Only a folder that exists can be watched, and the app may not have made it yet.
            std::filesystem::create_directories(folder);
            // The three events match the three steps of a write: made, filled and renamed. If both
            // paths name the same folder, as with an activity that has no subfolder, inotify keeps
            // a single watch and no step counts twice.
            inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        }
        // The output has to be read meanwhile. A full pipe would stop the process, and no further
        // write would come.
        pollfd sources[]{{watch, POLLIN}, {outlet, POLLIN}};
        while (steps > 0 && poll(sources, std::size(sources), -1) > 0) {
            // Large enough for an event with the longest file name. Several short events may come
            // in one read, and then count as one step.
            char event[sizeof(inotify_event) + NAME_MAX + 1];
            if (sources[0].revents && read(watch, event, sizeof event) > 0) --steps;
            if (sources[1].revents && !ReadOutput()) break;
        }
        // The process may have ended by itself. Its number cannot have passed to another one yet,
        // because End() has still to collect it.
        kill(id, SIGKILL);
        close(watch);
    }

    /// Its exit status, or -1 after a signal.
    int End() {
        // Reads to the end before it waits, as a process that is stuck on a full pipe would never
        // exit.
        while (ReadOutput()) {
        }
        int status = 0;
        waitpid(id, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Its answers and its log so far.
    const std::string& Output() const { return output; }

private:
    bool ReadOutput() {
        char bytes[4096];
        const ssize_t count = read(outlet, bytes, sizeof bytes);
        if (count > 0) output.append(bytes, count);
        return count > 0;
    }

    pid_t id = 0;
    int outlet = -1;
    std::string output;
};

class Mishap : public AppTest, public testing::WithParamInterface<Activity> {
protected:
    /// Starts the app on what is left, and reads all of it.
    void ExpectWholeFiles() {
        Start("HelpScene");
        media::MTSave::Get();
        pipe::PipeGameSave::Get();
        for (const bool kiroradio : {false, true}) {
            for (const auto& item : media::Savegame::Get().GetDownloadedAudio(kiroradio))
                EXPECT_TRUE(media::downloads::HasFile(item)) << item.ZMDBID();
        }
        for (int slot = 0; slot < 8; ++slot) {
            const std::string selfie = Preferences::Get().GetString(fmt::format("ak_se_ra_{}", slot));
            EXPECT_TRUE(selfie.empty() || FileExists(selfie)) << selfie;
        }
        // Ends the app before the folder is walked, so that no file changes or vanishes on the
        // way.
        app.reset();

        for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Root()}) {
            const Path& file = entry.path();
            // The stores have been tested by the start above. What is neither a store nor an .mp3
            // has to decode as a picture, so a torn one is found here.
            if (entry.is_directory() || file.extension() == ".gd" || file.extension() == ".json") continue;
            EXPECT_TRUE(file.extension() == ".mp3" ? IsDemoFile(*ReadFile(file))
                                                   : !!DecodePicture(*ReadFile(file)))
                << file;
        }
    }

    static bool IsDemoFile(const std::string& bytes) {
        return std::ranges::any_of(std::filesystem::recursive_directory_iterator{AssetPath("demo")},
                                   [&](const auto& entry) {
                                       // Compares the sizes first, which saves reading most files.
                                       // An episode that was cut short matches none of them.
                                       return entry.is_regular_file() && entry.file_size() == bytes.size() &&
                                              *ReadFile(entry) == bytes;
                                   });
    }

    bool HasDraft() const {
        return std::ranges::any_of(
            std::filesystem::recursive_directory_iterator{folder.Root()},
            [](const auto& entry) { return Contains(entry.path().string(), ".part-"); });
    }

    void EmptyTheFolder() {
        for (const auto& entry : std::filesystem::directory_iterator{folder.Root()})
            std::filesystem::remove_all(entry);
    }
};

// KIRO_KILLS asks for a longer run.
TEST_P(Mishap, AKillLeavesTheOldFileOrTheNewOne) {
    const Activity& activity = GetParam();
    const char* wanted = std::getenv("KIRO_KILLS");
    const int kills = ParseInt(wanted ? wanted : "").value_or(2);
    int alive = 0, midWrite = 0;
    // A fixed seed gives the same steps in every run, so a failure can be repeated.
    Random random{1};
    for (int i = 0; i < kills; ++i) {
        EmptyTheFolder();
        Player player{activity, folder.Root()};
        // Waits until the approach is done, so that the steps are counted from the rounds on.
        player.AwaitAnswers(static_cast<int>(std::ranges::count(activity.approach, '\n')));
        // Three rounds of three steps give a number from 1 to 9.
        player.KillWhileWriting({folder.Root(), folder / activity.subfolder},
                                random.Int(1, ROUNDS * STEPS_OF_A_WRITE));
        const int status = player.End();
        // -1 means that the kill met the running app, 0 that the script was through before it.
        // Anything above 0 is a failure of the app's own.
        ASSERT_LE(status, 0) << player.Output();
        alive += status < 0;
        // Counted before the app starts again, as that may change what lies in the folder.
        midWrite += HasDraft();
        ExpectWholeFiles();
    }
    fmt::print("{} kills: {} met the running app, {} left a draft\n", kills, alive, midWrite);
}

TEST_P(Mishap, AFullDiskLeavesTheOldFile) {
    const Activity& activity = GetParam();
    // A healthy run comes first, so that there is an old file which the failed writes could harm.
    ASSERT_EQ(Player(activity, folder.Root()).End(), 0);
    const std::string before = *ReadFile(folder / activity.written);

    // No file can grow beyond 16 bytes. The script may then not get through, but the app must not crash.
    Player player{activity, folder.Root(), ROUNDS, "trap '' XFSZ; prlimit --pid $$ --fsize=16; "};
    // Ignoring XFSZ makes a write beyond the limit fail with an error instead of ending the
    // process, and both the limit and the ignored signal outlast exec. A status of 1 means that
    // the script failed; a crash would give -1 and is not accepted.
    EXPECT_THAT(player.End(), testing::AnyOf(0, 1));
    // Proves that a write was really refused. Without it, an unchanged file could also mean that
    // nothing was ever written.
    EXPECT_THAT(player.Output(),
                testing::HasSubstr("cannot write " + (folder / activity.subfolder).string()));
    EXPECT_FALSE(HasDraft());
    EXPECT_EQ(*ReadFile(folder / activity.written), before);
    ExpectWholeFiles();
}

INSTANTIATE_TEST_SUITE_P(, Mishap, testing::ValuesIn(ACTIVITIES),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kiro
