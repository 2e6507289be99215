#pragma once

#include "services/PlayEffect.h"
