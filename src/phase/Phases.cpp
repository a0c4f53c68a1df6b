#include "phase/Phases.h"
