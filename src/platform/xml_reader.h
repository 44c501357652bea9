// The XML parser of the platform (Qt's stream reader) turned into the model's plain tree.
#pragma once

#include <string_view>

#include "model/exchange/xml_tree.h"

namespace tamarel::platform {

// Parses the bytes into a tree. At the first error, reading stops: the elements read so far stay
// in the tree, those left open have `complete` false, and the error says why and where.
XmlDocument ReadXmlTree(std::string_view bytes);

}  // namespace tamarel::platform
