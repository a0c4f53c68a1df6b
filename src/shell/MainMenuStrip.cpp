#include "shell/MainMenuStrip.h"
