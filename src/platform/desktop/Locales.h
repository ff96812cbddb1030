#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::desktop {

// Reads an environment variable: null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The language of a POSIX locale name as "ll-CC": "de_DE.UTF-8@euro" gives "de-DE". Empty for
// "C", "POSIX" (with or without a codeset) and an empty name, which ask for no language.
std::string localeLanguage(const std::string& locale);

// The languages the locale variables ask for, most preferred first, in the order gettext reads
// them: the list in LANGUAGE (colon-separated), then the messages locale, which is the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty. Like gettext, LANGUAGE is ignored
// while the messages locale is "C" (or "POSIX", or none is set): such a program's messages are
// meant to be the untranslated ones.
std::vector<std::string> posixLanguages(const Environment& env);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, or "".
std::string messagesLocale(const Environment& env);

// The desktop's preferred languages: the POSIX ones, then the system's (SDL's, which on Unix
// reads LANG before LANGUAGE and never LC_ALL), each language once. A messages locale that is
// explicitly C or POSIX gives no language at all, so the game takes its default.
std::vector<std::string> desktopLanguages(const Environment& env, const std::vector<std::string>& system);

}  // namespace platform::desktop
