// Feeds arbitrary bodies to the flag document reader. Beyond never crashing, leaking or hitting
// undefined behaviour, the reader must take only what a conformant XML parser takes, judged here
// independently of the reader: a well-formed document, a document's prolog without a root (the
// empty body, comments), or a well-formed parsed entity (a bare text, which stands for a root
// holding it). And it must take every well-formed document that declares no document type.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <expat.h>

#include "shell/FlagDocument.h"

namespace {

struct Judge {
    const std::string* body = nullptr;
    XML_Parser parser = nullptr;
    bool doctype = false;
    bool entityOk = false;
};

void onDoctype(void* d, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Judge& j = *static_cast<Judge*>(d);
    j.doctype = true;
    XML_StopParser(j.parser, XML_FALSE);
}

// Parses the body as a document, stopping at a document type so that no declaration costs time.
XML_Error parseDocument(const std::string& body, Judge& j) {
    XML_Parser p = XML_ParserCreate(nullptr);
    j.parser = p;
    XML_SetUserData(p, &j);
    XML_SetStartDoctypeDeclHandler(p, onDoctype);
    bool ok = XML_Parse(p, body.data(), static_cast<int>(body.size()), XML_TRUE) == XML_STATUS_OK;
    XML_Error e = ok ? XML_ERROR_NONE : XML_GetErrorCode(p);
    XML_ParserFree(p);
    return e;
}

int onExternalEntity(XML_Parser p, const XML_Char* context, const XML_Char*, const XML_Char*, const XML_Char*) {
    Judge& j = *static_cast<Judge*>(XML_GetUserData(p));
    XML_Parser e = XML_ExternalEntityParserCreate(p, context, nullptr);
    if (!e) std::abort();
    j.entityOk = XML_Parse(e, j.body->data(), static_cast<int>(j.body->size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(e);
    return XML_STATUS_OK;
}

// Parses j.body as the external entity that a document's root refers to; the parser takes
// the entity's encoding from its own byte order mark or text declaration.
bool wellFormedEntity(Judge& j) {
    static const char kHost[] = "<!DOCTYPE r [<!ENTITY body SYSTEM \"body\">]><r>&body;</r>";
    XML_Parser p = XML_ParserCreate(nullptr);
    XML_SetUserData(p, &j);
    XML_SetExternalEntityRefHandler(p, onExternalEntity);
    j.entityOk = false;
    bool hostOk = XML_Parse(p, kHost, sizeof kHost - 1, XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(p);
    return hostOk && j.entityOk;
}

[[noreturn]] void fail(const char* what, const std::string& body) {
    std::fprintf(stderr, "flag reader: %s (%zu bytes)\n", what, body.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> root = shell::flagRootValue(body);
    if (root) (void)shell::flagNumber(*root);
    (void)shell::flagNumber(body);

    Judge j;
    j.body = &body;
    XML_Error e = parseDocument(body, j);
    bool document = e == XML_ERROR_NONE;
    // A document that ends before any element: a declaration, comments, white space.
    bool prologOnly = e == XML_ERROR_NO_ELEMENTS;
    if (root) {
        if (j.doctype) fail("took a body with a document type", body);
        if (!document && !prologOnly && !wellFormedEntity(j)) fail("took a body that is not well-formed", body);
    } else if (document && !j.doctype) {
        fail("refused a well-formed document", body);
    }
    return 0;
}
