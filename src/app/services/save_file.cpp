#include "app/services/save_file.h"

#include <map>
#include <memory>

#include "engine/core/lasting.h"
#include "engine/storage/file_writer.h"

namespace kiro::save {

using namespace engine;

namespace {

/// A record is saved in the frame of a touch, so it goes to the disk on a thread of its own; the run's
/// writers end, having written all, when the engine does.
Lasting<std::map<Path, std::unique_ptr<FileWriter>>> writers;

}  // namespace

void Load(std::string_view name, const std::function<void(Source&, const Value&)>& read) {
    const Path path = DataFolder::Get().Resolve(name);
    if (const auto writer = writers->find(path); writer != writers->end()) writer->second->Finish();
    if (!FileExists(path)) return;

    const auto bytes = ReadFile(path, LARGEST_RECORD);
    if (!bytes) return SetAside(path, bytes.Error());
    const auto graph = nrbf::Read(*bytes);
    if (!graph) return SetAside(path, graph.Error());
    try {
        Source source(*graph);
        read(source, graph->root);
    } catch (const Failure& failure) {
        SetAside(path, failure.text);
    }
}

void Write(std::string_view name, const Graph& graph) {
    const Path path = DataFolder::Get().Resolve(name);
    auto& writer = (*writers)[path];
    if (!writer) writer = std::make_unique<FileWriter>(path);
    writer->Write(nrbf::Write(graph));
}

}  // namespace kiro::save
