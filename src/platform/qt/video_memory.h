#pragma once
// A story video is the most memory the game ever takes at once: the media process decodes it
// while the game keeps its windows. Before it, the game lets go of the pictures it only keeps
// for windows that may open again. After it, the heap the video's window used goes back to the
// system: the C library keeps freed heap for later, so without a word the menu would stay a
// video's size for the rest of the game.

class QObject;

namespace kyrvo::qt {

// Lets go of the kept pictures (letKeptPicturesGo) and hands the freed heap back at once. The
// next windows render their pictures anew, some 20 ms each.
void makeRoomForVideo();

// Hands the freed heap back once `playerWindow` (the window the video played in) is gone, with
// the video's picture and whatever else was deleted with it; at once when there is no window.
void handBackMemoryWhenGone(QObject* playerWindow);

}  // namespace kyrvo::qt
