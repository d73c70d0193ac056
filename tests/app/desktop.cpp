/*
 * Runs shell commands as child processes and works an X server: it compares the screen with
 * pictures, lists windows, moves the pointer and sends close requests. The Desktop constructor
 * starts the server as a Process, waits for its display number and then connects. The screen and
 * window methods share that connection, while the mouse goes through xdotool by display name. A
 * Process holds a nonzero id until its end has been collected, and the signalling methods do
 * nothing after that.
 */
#include "desktop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"

namespace test {

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 120s;
  // The condition comes before the clock, so it is tested at least once, and a slow test that
  // succeeds past the limit still counts.
  for (; !condition(); std::this_thread::sleep_for(20ms)) {
    if (std::chrono::steady_clock::now() > limit) return false;
  }
  return true;
}

Process::Process(const std::string& command, std::filesystem::path outputFile) : _outputFile(std::move(outputFile)) {
  // Empties what an earlier run left, and lets Output read the file before the shell has opened
  // it.
  engine::WriteFile(_outputFile, "");
  // With exec the command takes the shell's place and keeps its id, so signals reach the program
  // itself and the exit status is its own.
  std::string words[] = {"sh", "-c", fmt::format("exec {} >>'{}' 2>&1", command, _outputFile.string())};
  char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
  if (posix_spawnp(&_id, arguments[0], nullptr, nullptr, arguments, environ) != 0) {
    throw std::runtime_error("cannot run " + command);
  }
}

Process::~Process() {
  Signal(SIGTERM);
  // Wait also gives nothing when SIGTERM itself ended the process. The id is 0 by then, so SIGKILL
  // is sent only to a process that outlasted the limit.
  if (!Wait()) Signal(SIGKILL);
}

void Process::Signal(int number) const {
  // To kill, an id of 0 means the caller's whole process group, which would take the tests down
  // too.
  if (_id != 0) kill(_id, number);
}

void Process::Interrupt() const {
  if (_id == 0) return;
  // The children come before the program: once it ends they get another parent, and could no
  // longer be found by its id.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // "ID (NAME) STATE PARENT ...", where the name may hold anything.
    std::string stat;
    std::getline(std::ifstream(entry.path() / "stat"), stat);  // Its size reads as 0.
    // The last parenthesis ends the name, as the name may hold one too: "7 (a) b) S 3" gives state
    // S and parent 3.
    const std::size_t nameEnd = stat.rfind(')');
    // The line is empty for entries that are not processes, and for a process that has gone since
    // it was listed.
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    int parent = 0;
    if (fields >> state >> parent && parent == _id) kill(std::stoi(entry.path().filename()), SIGINT);
  }
  kill(_id, SIGINT);
}

bool Process::HasEnded() {
  int status = 0;
  // WNOHANG makes waitpid return 0 while the process runs. Once it has collected the end, the
  // system may give the id to another process, so the id must be cleared and not signalled again.
  if (_id != 0 && waitpid(_id, &status, WNOHANG) == _id) {
    _id = 0;
    _exitStatus = WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
  }
  return _id == 0;
}

std::optional<int> Process::Wait() {
  if (!Eventually([this] { return HasEnded(); })) return std::nullopt;
  // The status is kept, so a later call returns at once with the same answer.
  return _exitStatus;
}

std::string Process::Output() const { return engine::ReadFile(_outputFile).value_or(""); }

struct Desktop::Connection {
  ~Connection() {
    // The display is null when it could not be opened, since the constructor checks it only after
    // storing it here.
    if (display) XCloseDisplay(display);
  }

  Display* display;
};

// The server writes its display number to descriptor 3, which the shell sends to the file
// "display".
Desktop::Desktop(const std::filesystem::path& folder)
    : _server(fmt::format("Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>'{}/display'", folder.string()),
              folder / "server.log") {
  // The server picks a free number and writes it when it is ready.
  std::string number;
  // The newline shows that the number is complete: a lone "9" might be the start of "99\n", which
  // gives the name ":99".
  Eventually([&] { return (number = engine::ReadFile(folder / "display").value_or("")).ends_with('\n'); });
  _name = ':' + number.substr(0, number.find('\n'));
  // A window may go between listing it and asking about it. What is asked of it then fails, and that is all.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  _connection.reset(new Connection{XOpenDisplay(_name.c_str())});
  if (!_connection->display) throw std::runtime_error("no X server: " + _server.Output());
}

// Defined here because deleting a Connection needs its full type. Members go in reverse order, so
// the connection closes before the server is stopped.
Desktop::~Desktop() = default;

bool Desktop::Shows(const platform::Picture& picture, glm::ivec2 center, int halfSide) const {
  // Of 255, on average: room for another rasteriser and for a button's tint under the pointer.
  constexpr int kTolerance = 14;
  const int side = 2 * halfSide;
  // Near an edge the square is moved inwards and not cut: a centre at 5 with a half side of 16
  // starts at 0, not at -11.
  const glm::ivec2 corner = glm::clamp(center - halfSide, glm::ivec2(0), picture.Size() - side);
  Display* display = _connection->display;
  XImage* image = XGetImage(display, DefaultRootWindow(display), corner.x, corner.y, side, side, AllPlanes, ZPixmap);

  // Blocks are compared and not pixels, since a rasteriser may set a thin stroke one pixel aside.
  constexpr int kBlockSide = 8;
  // The sums keep their sign, so a stroke that moves within its block cancels out, while a wrong
  // colour adds up. Absolute values are taken only once a block is complete.
  std::map<std::pair<int, int>, glm::ivec3> excessByBlock;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto shown = static_cast<int>(XGetPixel(image, x, y));
      const engine::PackedColor expected = picture.At(corner.x + x, corner.y + y);
      excessByBlock.try_emplace({x / kBlockSide, y / kBlockSide}, 0).first->second +=
          glm::ivec3(shown >> 16 & 0xFF, shown >> 8 & 0xFF, shown & 0xFF) -
          glm::ivec3(expected.r, expected.g, expected.b);
    }
  }
  XDestroyImage(image);

  int difference = 0;
  for (const auto& [block, excess] : excessByBlock) {
    difference += std::abs(excess.x) + std::abs(excess.y) + std::abs(excess.z);
  }
  // The total covers three channels of each pixel. For a half side of 16 the side is 32, and the
  // limit 14 * 3 * 32 * 32 = 43008.
  return difference < kTolerance * 3 * side * side;
}

void Desktop::Mouse(const std::string& actions) const {
  if (std::system(fmt::format("DISPLAY={} xdotool {}", _name, actions).c_str()) != 0) {
    throw std::runtime_error("xdotool failed: " + actions);
  }
}

std::vector<Desktop::ShownWindow> Desktop::Windows() const {
  Display* display = _connection->display;
  // Reads at most 4096 bytes, as the length of 1024 counts units of 32 bits. The result is empty
  // when the window lacks the property or has it in another type.
  const auto property = [display](Window window, const char* name, Atom type) {
    unsigned char* value = nullptr;
    Atom actualType = 0;
    int format = 0;
    unsigned long length = 0;
    unsigned long rest = 0;
    std::vector<unsigned char> bytes;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType,
                           &format, &length, &rest, &value) == Success &&
        value) {
      // Xlib returns items of format 32 as longs, even where a long has 8 bytes; counting 4 for
      // each would cut the data short.
      bytes.assign(value, value + length * (format == 32 ? sizeof(long) : format / 8));
      XFree(value);
    }
    return bytes;
  };
  const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  Window root = 0;
  Window parent = 0;
  Window* windows = nullptr;
  unsigned count = 0;
  // This lists only direct children of the root, where application windows stay as long as no
  // window manager puts them into frames.
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  std::vector<ShownWindow> shown;
  for (const Window window : std::span(windows, count)) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) continue;
    const std::vector<unsigned char> title =
        property(window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
    if (title.empty()) continue;
    const std::vector<unsigned char> types = property(window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    // An Atom is as large as the longs that Xlib returned, so the bytes can be read as atoms.
    // Without the property the span is empty and the window is no dialog.
    const std::span typeAtoms(reinterpret_cast<const Atom*>(types.data()), types.size() / sizeof(Atom));
    shown.push_back({.title = std::string(title.begin(), title.end()),
                     .size = {attributes.width, attributes.height},
                     .isDialog = std::ranges::find(typeAtoms, dialogType) != typeAtoms.end()});
  }
  XFree(windows);
  return shown;
}

std::vector<std::string> Desktop::Titles() const {
  std::vector<std::string> titles;
  for (const ShownWindow& window : Windows()) titles.push_back(window.title);
  return titles;
}

void Desktop::CloseWindows() const {
  Display* display = _connection->display;
  Window root = 0;
  Window parent = 0;
  Window* windows = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  for (const Window window : std::span(windows, count)) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the request goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &request);
  }
  XFree(windows);
  // XSendEvent only queues the requests. Without the flush they could stay in the buffer while the
  // caller waits for the program to end.
  XFlush(display);
}

}  // namespace test
