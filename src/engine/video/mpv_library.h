#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include "engine/core/loaded_library.h"

namespace engine {

/// The functions of libmpv. It is loaded on first use, since it costs 100 ms and 35 MB that most screens
/// never need.
class MpvLibrary {
    MpvLibrary();
    LoadedLibrary::Symbol Find(const char* name) const { return library.Find(name); }

    const LoadedLibrary library;

public:
    /// Throws if the library is not installed.
    static const MpvLibrary& Get();

    decltype(&mpv_create) create = Find("mpv_create");
    decltype(&mpv_initialize) initialize = Find("mpv_initialize");
    decltype(&mpv_terminate_destroy) terminateDestroy = Find("mpv_terminate_destroy");
    decltype(&mpv_error_string) errorString = Find("mpv_error_string");
    decltype(&mpv_set_option_string) setOption = Find("mpv_set_option_string");
    decltype(&mpv_set_property_string) setProperty = Find("mpv_set_property_string");
    decltype(&mpv_get_property) getProperty = Find("mpv_get_property");
    decltype(&mpv_command) command = Find("mpv_command");
    decltype(&mpv_wait_event) waitEvent = Find("mpv_wait_event");
    decltype(&mpv_render_context_create) createRenderer = Find("mpv_render_context_create");
    decltype(&mpv_render_context_free) freeRenderer = Find("mpv_render_context_free");
    decltype(&mpv_render_context_set_update_callback) onUpdate =
        Find("mpv_render_context_set_update_callback");
    decltype(&mpv_render_context_update) update = Find("mpv_render_context_update");
    decltype(&mpv_render_context_render) render = Find("mpv_render_context_render");
};

}  // namespace engine
