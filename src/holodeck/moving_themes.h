#pragma once

#include "engine/ui/canvas.h"
#include "holodeck/decorations.h"
#include "holodeck/holo_theme.h"

namespace kiro::holodeck {

/// The wall: its children, the tiles, drift towards the viewer and start over at the far end. The one whose
/// theme opens is pulled to the front, and hands over to the article.
class MovingThemes : public Component {
public:
    enum class State {
        /// Only now do the tiles drift.
        DEFAULT,
        /// A tile comes to the front.
        OUT,
        /// It goes back to its place.
        IN,
        /// The article is built: it waits for its pictures, and then shows.
        READY_TO_SHOW,
    };

    float moveSpeed = 1;
    /// Tiles that pass the one depth start over at the other.
    float resetPosZ = 0;
    float startPosZ = 90;
    /// Twice the time of each phase. Above 1.6 s the loading sign would come after its own end.
    float MoveInOutDuration = 1;
    Ref<Holodeck2DLaserController> LaserController;
    Ref<Graphic> KiroRenderer;
    /// The loading sign.
    Ref<Object> preloader;
    /// Covers the other tiles.
    Ref<CanvasGroup> bg;
    Ref<HolodeckManager> manager;

    /// `OUT` needs the tile.
    void SetState(State state, Ref<HoloTheme> tile = {});
    State CurrentState() const { return currentState; }

private:
    void OnFrame() override;
    float Phase() const { return MoveInOutDuration / 2; }
    void Recycle(Object& tile);
    Routine AnimateScale(Ref<Object> tile);
    Routine HighlightOut();
    Routine HideThumbOfHighlight();
    Routine HighlightIn();
    void RestoreHighlight();

    State currentState = State::DEFAULT;
    Ref<HoloTheme> highlight;
    Vec3 highlightPrevPosition;
    RoutineHandle wayBack;
};

}  // namespace kiro::holodeck
