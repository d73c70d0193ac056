#pragma once

#include "protocol/serializer/record.h"

// The records exchanged with the game server. Their fields' order is their encoding, which the server relies on: add
// new fields at the end only.
namespace ServiceData {

using Serializer::List;
using Serializer::Map;
using Serializer::Record;
using Serializer::Struct;
using Serializer::Text;

}  // namespace ServiceData
