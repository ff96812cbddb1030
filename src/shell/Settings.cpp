/*
 * Fills the settings from build macros, each empty unless the build defines it.
 */
#include "shell/Settings.h"

#ifndef BLURT_SERVER
#define BLURT_SERVER ""
#endif
#ifndef BLURT_SUPPORT_MAIL
#define BLURT_SUPPORT_MAIL ""
#endif
#ifndef BLURT_STORE_PAGE
#define BLURT_STORE_PAGE ""
#endif
#ifndef BLURT_FONT
#define BLURT_FONT ""
#endif

namespace shell {

// Values go in by position, so their order must match the struct's.
Settings Settings::fromBuild() { return {BLURT_SERVER, BLURT_SUPPORT_MAIL, BLURT_STORE_PAGE, BLURT_FONT}; }

}  // namespace shell
