#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/graphics/picture.h"
#include "engine/storage/preferences.h"
#include "games/pipe/data/pipe_game_save.h"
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
    std::string approach;
    std::string round;
    /// What a whole run leaves in the data folder.
    std::string written;
};

void PrintTo(const Activity& activity, std::ostream* out) {
    *out << activity.name;
}

const Activity ACTIVITIES[]{
    {"Likes", "Mediathek", "until target Like\nwait 2\n", "tap Like #\ntap Like 8\n", "MTSave.gd"},
    {"Downloads", "AudioMediathek", "until target ShowInfo\nwait 2\n",
     "until target ShowInfo\ntap ShowInfo #\nuntil target Download\ntap Download\nuntil text Löschen 5\ntap "
     "Hide\nwait 1\n",
     "downloadedAudio.gd"},
    {"Wins", "PipeGameScene", "",
     "until target PipeGameToolbarItem\nwait 2\ndrag 1109 113 501 472 0.1\nuntil target Next\nback\nuntil "
     "target StartLevel\nwait 1\ntap StartLevel\n",
     "PipeGameSave.gd"},
    {"Selfies", "AktuelleSendungScene", "wait 1\ndrag 500 690 900 690 0.1 1.6\nuntil target DeviceCam\n",
     "tap DeviceCam\nwait 1\ntap DeviceCam\nwait 0.5\n", "preferences.json"},
};

/// kiro-drive as a process of its own, doing three rounds of an activity.
class Player {
public:
    /// `limits` are shell commands that run before it.
    Player(const Activity& activity, const Path& dataFolder, const std::string& limits = "") {
        std::string script = activity.approach;
        for (const char* round : {"0", "1", "2"}) script += Replace(activity.round, "#", round);
        const std::string shell =
            limits + R"(exec "$0" --scene "$1" --data-dir "$2" 2>/dev/null < <(echo "$3"))";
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
        close(ends[1]);
        answers = ends[0];
    }
    ~Player() { close(answers); }

    void AwaitAnswers(int count) const {
        for (char byte = 0; count > 0 && read(answers, &byte, 1) == 1;) count -= byte == '\n';
    }
    void Kill() const { kill(id, SIGKILL); }
    /// Its exit status, or -1 after a signal.
    int End() const {
        int status = 0;
        waitpid(id, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = 0;
    int answers = -1;
};

class Mishap : public AppTest, public testing::WithParamInterface<Activity> {
protected:
    /// Starts the app on what is left, and reads all of it.
    void ExpectWholeFiles() {
        Start("HelpScene");
        media::MTSave::Get();
        media::Savegame::Get();
        pipe::PipeGameSave::Get();
        for (int slot = 0; slot < 8; ++slot) {
            const std::string selfie = Preferences::Get().GetString(fmt::format("ak_se_ra_{}", slot));
            EXPECT_TRUE(selfie.empty() || FileExists(selfie)) << selfie;
        }
        app.reset();

        for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Root()}) {
            const Path& file = entry.path();
            if (entry.is_directory() || file.extension() == ".gd" || file.extension() == ".json") continue;
            EXPECT_TRUE(file.extension() == ".mp3" ? IsDemoFile(*ReadFile(file))
                                                   : !!DecodePicture(*ReadFile(file)))
                << file;
        }
    }

    static bool IsDemoFile(const std::string& bytes) {
        return std::ranges::any_of(std::filesystem::recursive_directory_iterator{AssetPath("demo")},
                                   [&](const auto& entry) {
                                       return entry.is_regular_file() && entry.file_size() == bytes.size() &&
                                              *ReadFile(entry) == bytes;
                                   });
    }

    void EmptyTheFolder() {
        for (const auto& entry : std::filesystem::directory_iterator{folder.Root()})
            std::filesystem::remove_all(entry);
    }
};

// KIRO_KILLS asks for a longer run.
TEST_P(Mishap, AKillLeavesTheOldFileOrTheNewOne) {
    const Activity& activity = GetParam();
    const auto lines = [](const std::string& script) {
        return static_cast<int>(std::ranges::count(script, '\n'));
    };
    const char* wanted = std::getenv("KIRO_KILLS");
    Random random{1};
    for (int kills = ParseInt(wanted ? wanted : "").value_or(2); kills > 0; --kills) {
        EmptyTheFolder();
        const Player player{activity, folder.Root()};
        player.AwaitAnswers(lines(activity.approach) + random.Int(1, 3 * lines(activity.round)));
        std::this_thread::sleep_for(
            std::chrono::microseconds{random.Int(0, 2) ? random.Int(0, 3000) : random.Int(0, 40000)});
        player.Kill();
        player.End();
        ExpectWholeFiles();
    }
}

TEST_P(Mishap, AFullDiskLeavesTheOldFile) {
    const Activity& activity = GetParam();
    ASSERT_EQ(Player(activity, folder.Root()).End(), 0);
    const std::string before = *ReadFile(folder / activity.written);

    // No file can grow beyond 16 bytes. The script may then not get through, but the app must not crash.
    const int status = Player(activity, folder.Root(), "trap '' XFSZ; prlimit --pid $$ --fsize=16; ").End();
    EXPECT_THAT(status, testing::AnyOf(0, 1));
    EXPECT_EQ(*ReadFile(folder / activity.written), before);
    ExpectWholeFiles();
}

INSTANTIATE_TEST_SUITE_P(, Mishap, testing::ValuesIn(ACTIVITIES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kiro
