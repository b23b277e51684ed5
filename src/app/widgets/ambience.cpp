/*
 * Builds a child object that holds an audio source and the manager that fades it, and fills the
 * manager's table of loops.
 */
#include "app/widgets/ambience.h"

#include "engine/scene/object.h"

namespace kiro {

using namespace engine;

AmbientSoundManager& AddAmbience(Object& scene, std::optional<AMBIENT> first) {
    const auto loop = [](const std::string& name) { return AudioClip{"world/ambient/" + name}; };
    Object& object = scene.AddChild("Ambience");
    auto& source = object.Add<AudioSource>();
    // Added beside the source, because the manager looks for its player on its own object.
    auto& manager = object.Add<AmbientSoundManager>();
    manager.ambientSounds = {
        {AMBIENT::WIESE, loop("wiese")},
        {AMBIENT::STADT, loop("stadt")},
        {AMBIENT::UEBERWASSER, loop("ueberwasser")},
        {AMBIENT::UNTERWASSER, loop("unterwasser")},
        {AMBIENT::UNTERDERERDE, loop("unterdererde")},
        {AMBIENT::STRAND, loop("strand")},
        {AMBIENT::BERG, loop("berg")},
        {AMBIENT::WAKEBOARD, loop("wakeboard")},
        {AMBIENT::WELTALL, loop("weltall")},
    };
    source.volume = 0.7f;
    source.loop = true;
    source.playOnStart = true;
    // Looked up in the table, which must be filled by now. Without a first place the source gets
    // no clip.
    if (first) source.clip = manager.ClipOf(*first);
    return manager;
}

}  // namespace kiro
