#pragma once
// A video fills the heap with decoded frames and the media stack's buffers. The C library keeps
// freed heap for later, so without a word the menu would stay a video's size for the rest of
// the game once the player has closed; the game hands that memory back to the system instead.

class QObject;

namespace kyrvo::qt {

// Hands the freed heap back once `playerWindow` (the window the video played in) is gone, with
// the video's picture and whatever else was deleted with it; at once when there is no window.
void handBackMemoryWhenGone(QObject* playerWindow);

}  // namespace kyrvo::qt
