#pragma once

// What nearly all game code needs. Queries, rendering and the services' interfaces are included where they are used.

#include "base/Json.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/PerRun.h"
#include "engine/queries/LayerMask.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Service.h"
#include "engine/ui/Widgets.h"
