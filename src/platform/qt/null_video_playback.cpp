#include "platform/qt/null_video_playback.h"
