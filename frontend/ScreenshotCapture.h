#pragma once
// The one capture routine behind every screenshot the game takes, from the menu, the match
// and the two stand-alone screenshot behaviours. Each owner says whether the interface goes
// for the picture, which name the file gets, how large it is drawn and how long the routine
// waits afterwards; the running number in the save store ("Screenshot") is shared by all of
// them, so no two pictures of an installation ever get the same name (until the number reaches
// the largest an int holds, where it stays).
#include <string>

#include "platform/core/Behaviours.h"

namespace eng {
class Canvas;
}

namespace game {

struct ShotKind {
    // The interface layer is switched off for the picture and stays off for the wait.
    bool hideInterface = false;
    // Phones and tablets name the file relative to the data folder; a desktop puts it in the
    // data folder's Screenshots folder.
    bool touchName = false;
    // 0 or 1: the screen's size; k: k times as wide and high.
    int superSize = 0;
    // Real seconds, so the victory's slow motion does not stretch them.
    double wait = 0.0;
};

// The file a capture numbered `number` is written to, relative to the data folder.
std::string ScreenshotName(int number, bool touchName);

// Sets the layer, asks for the picture of the frame being made, advances the number (also
// when there is nothing to capture with, or the file later cannot be written), waits, and
// brings a hidden layer back. The owner must outlive the routine (it dies with the owner's
// object); an absent layer is simply not touched.
Routine TakeShot(Behaviour& owner, Ref<eng::Canvas> layer, ShotKind kind);

}  // namespace game
