#pragma once
// The one document type the program declares. It opens and saves no files; the type is only
// registered while the program runs.

#include "framework/application.h"

namespace app::FileTypes {

extern fw::FileTypePtr pApplicationApplefile;

// Makes and fills the file type and registers it with the framework.
void Initialize();

}  // namespace app::FileTypes
