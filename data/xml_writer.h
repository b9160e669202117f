#pragma once

#include <QString>
#include <QStringView>

#include "data/xml_document.h"

namespace tavora {

// Appends the text with "&" "<" ">" and the quotation mark as entities.
void appendXmlEscaped(QString& out, QStringView text);

// Appends the written form of a node and its subtree at the given depth.
// Iterative: any depth costs no stack.
void writeXmlNode(QString& out, const XmlNode& node, int depth, QStringView indentUnit);

}  // namespace tavora
