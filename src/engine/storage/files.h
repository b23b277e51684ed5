#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/core/service.h"

// Files, with bytes as `std::string`. Any thread may use the functions.
namespace engine {

using Path = std::filesystem::path;

bool FileExists(const Path& path);
Result<std::string> ReadFile(const Path& path);
/// The most that a file of settings or of saved progress may hold: a real one holds a few kilobytes, and one
/// that a full disk or a fault has swollen would take a tablet's memory at every start.
constexpr std::uintmax_t LARGEST_RECORD = 16 << 20;

/// Refuses a file of more than `largest` bytes without reading it.
Result<std::string> ReadFile(const Path& path, std::uintmax_t largest);
/// Writes through an `AtomicFile`.
Result<> WriteFile(const Path& path, std::string_view bytes);
/// Whether there was a file, and it is gone.
bool DeleteFile(const Path& path);

/// Keeps a file that could not be read as NAME.damaged, out of the way of the next save, and logs why.
void SetAside(const Path& path, std::string_view reason);

/// A name made from outside text that stays in its folder and is never empty. Ordinary names do not change.
std::string SafeFileName(std::string_view name);

/// A file that is written piece by piece under another name and takes its own only when it is whole, so a
/// kill or a full disk leaves the old file or the new one. Missing folders are made.
class AtomicFile {
public:
    explicit AtomicFile(Path path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Without a `Commit`, nothing is left behind.
    ~AtomicFile();

    /// False once anything has gone wrong; `Commit` then tells what.
    bool Append(std::string_view bytes);
    /// Does the slow half of a `Commit` ahead of it, on whichever thread has the time.
    void Sync();
    Result<> Commit();

private:
    void NoteError();

    Path path;
    std::string draft;
    int descriptor = -1;
    std::string error;
};

/// The app's private folder for all that outlasts a run.
class DataFolder : public Service<DataFolder> {
public:
    explicit DataFolder(const Path& folder);

    const Path& Root() const { return root; }
    /// The place of "/mediathek/x.png" inside the folder. Every step of it is made a `SafeFileName`.
    Path Resolve(std::string_view name) const;

private:
    Path root;
};

}  // namespace engine
