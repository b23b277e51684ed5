#pragma once

#include "engine/storage/files.h"
#include "media/audio/audiobook.h"

// The downloaded items of the kind of section that is open: their files, and their records in the `Savegame`.
namespace kiro::media::downloads {

Audiobooks& Records();
/// The last of them, since an earlier version could record an item twice; null if there is none.
const Audiobook* RecordOf(const Audiobook& item);

std::string FileName(const Audiobook& item);
engine::Path FileOf(const Audiobook& item);
bool HasFile(const Audiobook& item);

/// Drops the record of a file that is gone, and makes one for a file that has none. It saves nothing.
void Reconcile(const Audiobook& item);
/// Records an item whose file has just arrived, and saves.
void Add(Audiobook item, std::string megabytes);
/// Deletes its file and its record, and saves.
void Delete(const Audiobook& item);

}  // namespace kiro::media::downloads
