/*
 * Makes the program's single file type and fills in its name, Mac type and creator. held() gives
 * the type, and it throws when the type is not there, either before Initialize or after the
 * release at shut-down.
 */
#include "app/file_types.h"

#include "framework/exceptions.h"

namespace app::FileTypes {

fw::FileTypePtr pApplicationApplefile;

namespace {

fw::FileType& held()
{
    if (!pApplicationApplefile)
        throw fw::NilObjectException("no file type");
    return *pApplicationApplefile;
}

}  // namespace

void Initialize()
{
    pApplicationApplefile = std::make_shared<fw::FileType>();
    held().SetName("application/applefile");
    held().SetExtensions("");
    held().SetMacType("BINA");
    held().SetMacCreator("ZUDU");
    // Converting the type to text registers it.
    (void)held().ToText();
}

}  // namespace app::FileTypes
