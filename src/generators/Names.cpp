#include "generators/Names.h"
