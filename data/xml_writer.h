#pragma once

#include <QString>
#include <QStringView>

#include "data/xml_document.h"

namespace tavora {

// Appends the written form of a node and its subtree at the given depth.
// Iterative: any depth costs no stack.
void writeXmlNode(QString& out, const XmlNode& node, int depth, QStringView indentUnit);

}  // namespace tavora
