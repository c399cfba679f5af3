#include "perception/VisibleObjectType.h"
