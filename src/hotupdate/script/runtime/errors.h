#pragma once

#include <stdexcept>
#include <string>

// What the script host refuses. An error that a script raises is a ScriptError instead (value.h).
namespace ScriptBridge {

// A static service was used before it was set up.
class TypeInitializationError : public std::logic_error {
 public:
  explicit TypeInitializationError(const std::string& typeName)
      : logic_error("the type '" + typeName + "' is not initialised"), typeName(typeName) {}

  std::string typeName;
};

// An argument that does not fit its parameter.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(const std::string& parameter) : ArgumentError(parameter + " must not be empty") {}
};

// A value that is not of the type that was asked for.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A name that a table lacks. The message is the name.
class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace ScriptBridge
