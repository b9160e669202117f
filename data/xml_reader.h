#pragma once

#include <QStringView>

#include "data/xml_document.h"

namespace tavora {

struct XmlParseResult {
    XmlLoadStatus status = XmlLoadStatus::Ok;
    qsizetype position = 0;  // where a fault was found, in 16-bit units
};

struct XmlLimits {
    int maxDepth = kMaxXmlDepth;
    qsizetype maxNodes = kMaxXmlNodes;
};

// Parses the content of `root` from the text and appends the top-level nodes
// to it. On a fault the nodes read so far stay. Iterative: nesting costs no
// stack. With `enough`, parsing may end early, with success (see XmlEnough).
XmlParseResult parseXmlContent(QStringView text, XmlNode& root, const XmlLimits& limits = {},
                               const XmlEnough& enough = {});

}  // namespace tavora
