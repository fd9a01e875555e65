#include "appevents.h"
