/*
 * Reads files whole and replaces them in one step. `AtomicFile` fills a locked draft beside the
 * target, brings it to the disk and renames it over the target; the first error is kept and stops
 * the steps after it. The lock tells `DataFolder`, which sweeps out old drafts when it is made,
 * which of them are still in use. Names given to `Resolve` go through `SafeFileName` step by step
 * before they become a path.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// File systems allow 255 bytes; the rest is room for the endings of drafts and damaged files.
constexpr std::size_t LONGEST_NAME = 240;

/// Keeps the end of a name, where its type is, behind a mark that tells it from others with the same end.
std::string Shortened(std::string_view name) {
    const std::string mark = fmt::format("{:016x}_", Fingerprint(name));
    // The mark's 16 digits and underscore leave room for the last 223 bytes. The name has to be
    // longer than that, or the subtraction wraps.
    name.remove_prefix(name.size() - (LONGEST_NAME - mark.size()));
    while (!name.empty() && IsUtf8Continuation(name.front())) name.remove_prefix(1);
    return mark + std::string(name);
}

/// Makes a rename in the folder outlast a power cut.
void SyncFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

const std::string DRAFT_MARK = ".part-";

/// Those that a kill has left behind; half a download can be large. One still being written is locked.
void DeleteAbandonedDrafts(const Path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (!entry->path().extension().string().starts_with(DRAFT_MARK)) continue;
        const int draft = open(entry->path().c_str(), O_RDONLY | O_CLOEXEC);
        if (draft < 0) continue;
        // The lock of a process that has ended is gone with it, so getting one means that nobody
        // is writing this draft. `LOCK_NB` skips a busy one instead of waiting.
        if (flock(draft, LOCK_EX | LOCK_NB) == 0) DeleteFile(entry->path());
        close(draft);
    }
}

}  // namespace

bool FileExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Result<std::string> ReadFile(const Path& path) {
    return ReadFile(path, std::numeric_limits<std::uintmax_t>::max());
}

Result<std::string> ReadFile(const Path& path, std::uintmax_t largest) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return Failure{fmt::format("cannot read {}: {}", path.string(), error.message())};
    if (size > largest) return Failure{fmt::format("{} bytes are more than such a file can hold", size)};

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return Failure{fmt::format("cannot read {}", path.string())};
    }
    return bytes;
}

Result<> WriteFile(const Path& path, std::string_view bytes) {
    AtomicFile file(path);
    file.Append(bytes);
    return file.Commit();
}

bool DeleteFile(const Path& path) {
    return unlink(path.c_str()) == 0;
}

void SetAside(const Path& path, std::string_view reason) {
    std::error_code error;
    std::filesystem::rename(path, Path(path) += ".damaged", error);
    LogWarning("{} is damaged ({}) and {}", path.string(), reason,
               error ? "cannot be set aside: " + error.message() : "was set aside");
}

std::string SafeFileName(std::string_view name) {
    std::string safe(name);
    for (char& c : safe) {
        // Without the cast, bytes of UTF-8 letters could count as negative and be replaced as
        // control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
    }
    if (safe.empty() || safe == "." || safe == "..") return "_" + safe;
    return safe.size() > LONGEST_NAME ? Shortened(safe) : safe;
}

// The draft is in the target's own folder, because a rename replaces a file in one step only
// within a file system.
AtomicFile::AtomicFile(Path target) : path(std::move(target)), draft(path.string() + DRAFT_MARK + "XXXXXX") {
    std::error_code ignored;  // opening tells of a missing folder
    std::filesystem::create_directories(path.parent_path(), ignored);
    descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) {
        NoteError();
    } else {
        flock(descriptor, LOCK_EX);
    }
}

AtomicFile::~AtomicFile() {
    if (descriptor < 0) return;
    close(descriptor);
    DeleteFile(draft);
}

bool AtomicFile::Append(std::string_view bytes) {
    // `write` may take only a part, so the loop goes on with the rest; an interrupted call is
    // simply tried again.
    while (error.empty() && !bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            NoteError();
        }
    }
    return error.empty();
}

void AtomicFile::Sync() {
    if (error.empty() && fsync(descriptor) != 0) NoteError();
}

Result<> AtomicFile::Commit() {
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an empty file.
    Sync();
    if (error.empty() && rename(draft.c_str(), path.c_str()) != 0) NoteError();
    if (!error.empty()) return Failure{error};

    // The draft no longer exists under its name; -1 keeps the destructor from closing and deleting
    // again.
    close(std::exchange(descriptor, -1));
    SyncFolder(path.parent_path());
    return {};
}

void AtomicFile::NoteError() {
    const std::string reason = std::generic_category().message(errno);
    error = fmt::format("cannot write {}: {}", path.string(), reason);
}

DataFolder::DataFolder(const Path& folder) : root(std::filesystem::absolute(folder)) {
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error) LogError("cannot make the data folder {}: {}", root.string(), error.message());
    DeleteAbandonedDrafts(root);
}

Path DataFolder::Resolve(std::string_view name) const {
    Path path = root;
    // Empty steps are dropped, as `SafeFileName` would turn them into "_" folders. A step ".."
    // becomes "_..", so the path cannot climb out of `root`.
    for (const std::string& step : Split(name, "/")) {
        if (!step.empty()) path /= SafeFileName(step);
    }
    return path;
}

}  // namespace engine
