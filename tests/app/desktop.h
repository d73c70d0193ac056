#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/display/picture.h"

// A real desktop for the real program: processes, an X server and a mouse pointer. Nothing here can use the virtual
// clock, so every wait is for something that can be seen, with a limit that only a fault reaches.
namespace test {

// True as soon as the condition holds; false when it has not within the limit.
bool Eventually(const std::function<bool()>& condition);

// A running program, which is killed if it is still there at the end.
class Process {
 public:
  // The command is a line of the shell. Both of its output streams go to the file.
  Process(const std::string& command, std::filesystem::path outputFile);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Signal(int number) const;

  // As the key in its terminal does: to the program and to the processes that it has started.
  void Interrupt() const;

  // Whether it has ended, without waiting for it.
  bool HasEnded();

  // Its exit status; nothing when a signal ended it, or when it does not end.
  std::optional<int> Wait();

  std::string Output() const;

 private:
  std::filesystem::path _outputFile;
  int _id = 0;
  std::optional<int> _exitStatus;
};

// An X server of its own, whose screen the game's window just fills. Positions are pixels from the upper left corner.
class Desktop {
 public:
  explicit Desktop(const std::filesystem::path& folder);
  ~Desktop();

  // The value for DISPLAY.
  const std::string& Name() const { return _name; }

  // Whether the screen looks like the picture in the square around that pixel.
  bool Shows(const platform::Picture& picture, glm::ivec2 center, int halfSide) const;

  // Runs xdotool with these arguments.
  void Mouse(const std::string& actions) const;

  // The windows that are shown, and their titles.
  struct ShownWindow {
    std::string title;
    glm::ivec2 size;
    bool isDialog = false;  // A box that asks or tells, and not an application's main window.
  };
  std::vector<ShownWindow> Windows() const;
  std::vector<std::string> Titles() const;

  // Stops the X server, so that a program that wants the display waits; and lets it go on.
  void Pause() const { _server.Signal(SIGSTOP); }
  void Resume() const { _server.Signal(SIGCONT); }

  // Asks every window to close, as a window manager does.
  void CloseWindows() const;

 private:
  struct Connection;

  Process _server;
  std::string _name;
  std::unique_ptr<Connection> _connection;
};

}  // namespace test
