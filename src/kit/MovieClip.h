#pragma once

#include "kit/Sprite.h"
