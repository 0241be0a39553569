#include "platform/qt/null_video_graph.h"
