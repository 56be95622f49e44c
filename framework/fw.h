#pragma once
// The whole framework layer.

#include "framework/application.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/exceptions.h"
#include "framework/folderitem.h"
#include "framework/graphics.h"
#include "framework/menu.h"
#include "framework/picture.h"
#include "framework/sound.h"
#include "framework/text.h"
#include "framework/window.h"
#include "framework/yield.h"
