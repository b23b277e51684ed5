#include "app/services/save_file.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace kiro::save {

using namespace engine;

void Load(std::string_view name, const std::function<void(Source&, const Value&)>& read) {
    const Path path = DataFolder::Get().Resolve(name);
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
    const auto written = WriteFile(DataFolder::Get().Resolve(name), nrbf::Write(graph));
    if (!written) LogError("{}", written.Error());
}

}  // namespace kiro::save
