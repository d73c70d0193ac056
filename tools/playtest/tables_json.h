#pragma once

#include <string>

namespace playtest {

// Every table as one JSON object: its name to its rows, each with every column under its own name.
std::string TablesJson();

}  // namespace playtest
