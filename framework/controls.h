#pragma once
// Every control a window can hold.

#include "framework/buttons.h"
#include "framework/canvas.h"
#include "framework/control.h"
#include "framework/text_controls.h"
#include "framework/timer.h"
