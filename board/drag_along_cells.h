// A finger drawing a path over the board: pressed on the first cell's centre, moved to each next
// cell's centre in even steps a frame apart, held, then lifted. The board's test driver and
// scripted play both drag this way.
//
// `Finger` gives CellCentre(Point2D) (where the cell is drawn now, in pixels), PointerDown,
// PointerMove and PointerUp (at pixels) and StepFrames(int). Cell centres are read as the finger
// gets there: the board may still be settling.
#pragma once

#include <vector>

#include "core/point2d.h"
#include "platform/scene/math.h"

template <class Finger>
void DragAlongCells(Finger& finger, const std::vector<VarnFramework::Utils::Math::Point2D>& cells,
                    int stepsPerCell, int holdFrames) {
    if (cells.empty())
        return;
    platform::Vector2 at = finger.CellCentre(cells.front());
    finger.PointerDown(at);
    finger.StepFrames(1);
    for (std::size_t c = 1; c < cells.size(); ++c) {
        const platform::Vector2 from = at;
        const platform::Vector2 to = finger.CellCentre(cells[c]);
        for (int i = 1; i <= stepsPerCell; ++i) {
            finger.PointerMove(platform::Lerp(from, to, static_cast<float>(i) / stepsPerCell));
            finger.StepFrames(1);
        }
        at = to;
    }
    finger.StepFrames(holdFrames);
    finger.PointerUp(at);
    finger.StepFrames(1);
}
