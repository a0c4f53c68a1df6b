#include "generators/Inspire.h"
