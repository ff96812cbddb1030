/*
 * Builds the ordered, repeat-free list of languages from the locale variables and the system's own
 * list. Both list functions only append, so the order of the calls is the order of preference.
 */
#include "platform/desktop/Locales.h"

#include <algorithm>
#include <sstream>

namespace platform::desktop {

namespace {

// Keeps the first, most preferred place of a repeated language. Empty names, which localeLanguage
// returns for C, are dropped here, so callers need not test for them.
void addOnce(std::vector<std::string>& list, const std::string& language) {
    if (!language.empty() && std::find(list.begin(), list.end(), language) == list.end()) list.push_back(language);
}

std::string variable(const Environment& env, const char* name) {
    const char* v = env(name);
    return v ? v : "";
}

}  // namespace

std::string localeLanguage(const std::string& locale) {
    // The codeset goes first, so that "C.UTF-8" is compared as "C".
    std::string language = locale.substr(0, locale.find_first_of(".@"));
    if (language == "C" || language == "POSIX") return "";
    std::replace(language.begin(), language.end(), '_', '-');
    return language;
}

std::string messagesLocale(const Environment& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string messages = variable(env, name);
        if (!messages.empty()) return messages;
    }
    return "";
}

std::vector<std::string> posixLanguages(const Environment& env) {
    std::string messages = messagesLocale(env);
    std::vector<std::string> out;
    if (messages.empty() || messages == "C" || messages == "POSIX") return out;
    std::istringstream list(variable(env, "LANGUAGE"));
    // LANGUAGE "de:en_GB" with LANG "de_DE.UTF-8" gives de, en-GB, de-DE.
    for (std::string entry; std::getline(list, entry, ':');) addOnce(out, localeLanguage(entry));
    addOnce(out, localeLanguage(messages));
    return out;
}

std::vector<std::string> desktopLanguages(const Environment& env, const std::vector<std::string>& system) {
    std::vector<std::string> out = posixLanguages(env);
    // A messages locale set to C asks for the untranslated texts: SDL, which reads LANG and
    // LANGUAGE behind LC_ALL's back, must not bring a language in again.
    std::string messages = messagesLocale(env);
    // With no locale variable set, messages is empty and the system's list is still used.
    if (!messages.empty() && localeLanguage(messages).empty()) return out;
    for (const std::string& language : system) addOnce(out, language);
    return out;
}

}  // namespace platform::desktop
