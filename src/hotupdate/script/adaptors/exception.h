#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "hotupdate/script/runtime/value.h"

namespace ScriptBridge {

// Values by name: what an exception carries besides its message, or what it is asked to store of itself.
class PropertyBag {
 public:
  void AddValue(const std::string& name, Value value) { _values[name] = std::move(value); }
  Value GetValue(const std::string& name) const { return _values.contains(name) ? _values.at(name) : Value(); }

 private:
  std::map<std::string, Value> _values;
};

// The base of the errors that scripts define. An object of such a class that a script raises reaches the host as this
// exception. The copies that throwing makes are one exception: they share what is stored in it.
class Exception : public std::exception {
 public:
  // The message and the trace as they were when it was raised.
  const char* what() const noexcept override { return _stored->report.c_str(); }

  virtual std::string Message() const { return "an error has occurred"; }
  virtual std::shared_ptr<PropertyBag> Data() const { return {_stored, &_stored->data}; }
  virtual std::string StackTrace() const { return _stored->trace; }

  // The first cause, which is itself unless a class knows better.
  virtual std::shared_ptr<Exception> GetBaseException() const { return Copy(); }

  virtual std::string HelpLink() const { return _stored->helpLink; }
  virtual void SetHelpLink(const std::string& link) { _stored->helpLink = link; }
  virtual std::string Source() const { return _stored->source; }
  virtual void SetSource(const std::string& source) { _stored->source = source; }

  // Stores the message, the trace, the link and the source under those names.
  virtual void GetObjectData(std::shared_ptr<PropertyBag> info, const Value& context) const;

 protected:
  virtual std::shared_ptr<Exception> Copy() const = 0;

  // The first raise counts; one that passes through a script again keeps its trace.
  void NoteRaised(const std::string& trace) const;

 private:
  struct Stored {
    std::string report;
    std::string trace;
    std::string helpLink;
    std::string source;
    PropertyBag data;
  };

  std::shared_ptr<Stored> _stored = std::make_shared<Stored>();
};

class IOException : public Exception {
 public:
  std::string Message() const override { return "an I/O error has occurred"; }
};

}  // namespace ScriptBridge
