/*
 * Gives a panel four triggered clips, built from two shared halves: one fades in and opens the
 * panel to touches, the other fades out and closes it. Each half is joined once with a slide and
 * once with a scale.
 */
#include "app/widgets/panel_animator.h"

#include "engine/ui/canvas.h"

namespace kiro {

using namespace engine;

Animator& AddPanelAnimator(Object& panel, bool shownAtFirst) {
    constexpr float BLEND = 0.22f;
    constexpr float SETTLE = 0.38f;
    auto& group = panel.GetOrAdd<CanvasGroup>();
    group.SetShown(shownAtFirst);

    const auto coming = [&] {
        return Clip{SETTLE}
            .Fade(panel, {{0, 0}, {BLEND, 1}})
            .At(0, Bind(group, &CanvasGroup::SetTouchable, true));
    };
    const auto going = [&] {
        return Clip{BLEND}
            .Fade(panel, {{0, 1}, {BLEND, 0}})
            .At(0, Bind(group, &CanvasGroup::SetTouchable, false));
    };
    // The first state has no clip and is the one `Rewind` returns to, so disabling the panel's
    // object ends whatever clip was playing.
    return panel.Add<Animator>()
        .AddState("AsAtFirst")
        .AddTriggered("Show", coming().Move(panel, {{0, {0, -140}}, {BLEND, {0, 14}}, {SETTLE, {0, 0}}}))
        .AddTriggered("Hide", going().Move(panel, {{0, {0, 0}}, {BLEND, {0, -140}}}))
        .AddTriggered("FadeIn", coming().Scale(panel, {{0, 0.9f}, {BLEND, 1.015f}, {SETTLE, 1}}))
        .AddTriggered("FadeOut", going().Scale(panel, {{0, 1}, {BLEND, 0.9f}}));
}

}  // namespace kiro
