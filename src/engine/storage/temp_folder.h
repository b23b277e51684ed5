#pragma once

#include "engine/storage/files.h"

namespace engine {

/// A new, empty folder that is removed again with all that is in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Root() const { return root; }
    Path operator/(const Path& name) const { return root / name; }

private:
    Path root;
};

}  // namespace engine
