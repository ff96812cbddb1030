#include "shell/FlagDocument.h"

namespace shell {

std::optional<std::string> flagRootValue(const std::string& body) { return body; }

int32_t flagNumber(const std::string& text) { return text == "1" ? 1 : 0; }

}  // namespace shell
