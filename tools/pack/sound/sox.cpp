/*
 * Runs sox as a child process for each sound and exchanges raw samples with it through files in
 * memory. Synthesise has sox generate a wave from nothing, while ApplyEffects feeds it existing
 * samples; both go through RunSox, which waits for the child and then reads its output. Both also
 * lower the volume first, so the result is quiet until the caller scales it up.
 */
#include "pack/sound/sox.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drawing/source_error.h"
#include "drawing/text.h"

namespace pack {
namespace {

// Square and saw waves alias at the final rate, so they are made at a multiple of it.
constexpr int kOversampling = 4;
// Leaves filters and echoes room before sox's integer samples clip.
constexpr const char* kHeadroom = "vol 0.1";
// Noise is harsh when it reaches to the top of hearing.
constexpr const char* kSoften = "lowpass 11000";

// A file in memory. As a child's standard stream it never fills up, as a pipe would.
class MemoryFile {
 public:
  // Closing on exec keeps these descriptors out of the child; the copies made for its standard
  // streams stay open.
  MemoryFile() : _descriptor(memfd_create("sox", MFD_CLOEXEC)) { Check(_descriptor >= 0); }
  ~MemoryFile() { close(_descriptor); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int Descriptor() const { return _descriptor; }

  void Write(const Samples& samples) {
    const std::size_t size = samples.size() * sizeof(float);
    // Writing at an offset leaves the file position at 0. The child shares that position, so sox
    // reads from the first sample.
    Check(pwrite(_descriptor, samples.data(), size, 0) == static_cast<ssize_t>(size));
  }

  template <class Container>
  Container Read() const {
    constexpr std::size_t kElementSize = sizeof(typename Container::value_type);
    // The end position gives the size, and the read at offset 0 below does not depend on where sox
    // left off.
    Container content(lseek(_descriptor, 0, SEEK_END) / kElementSize, {});
    Check(pread(_descriptor, content.data(), content.size() * kElementSize, 0) >= 0);
    return content;
  }

 private:
  static void Check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "cannot exchange samples with sox");
  }

  int _descriptor;
};

// Headerless mono 32-bit floats; the dash stands for standard input or output, so the same text
// serves on both sides.
std::string RawStream() { return fmt::format("-t f32 -c 1 -r {} -", kSampleRate); }

Samples RunSox(const std::string& file, const std::string& source, const Samples& samples, const std::string& effects) {
  MemoryFile input, output, messages;
  input.Write(samples);
  // The options make random numbers repeatable, turn dither off and limit messages to failures.
  // The words go straight to sox without a shell, so quotes and wildcards have no special meaning.
  std::vector<std::string> words = Words(fmt::format("sox -R -D -V1 {} {} {}", source, RawStream(), effects));
  std::vector<char*> arguments;
  // These pointers lead into the words, which must stay unchanged until the child has started.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, input.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, output.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, messages.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw std::system_error(error, std::generic_category(), "cannot run sox");

  int status = 0;
  // A nonzero status covers an error exit as well as death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw SourceError(file, fmt::format("\"{}\": {}", effects, Cut(messages.Read<std::string>(), '\n').first));
  }
  return output.Read<Samples>();
}

}  // namespace

// Sox resamples from the higher rate to the output's. The trim comes last, so that effects which
// ring on do not make the tone longer than asked.
Samples Synthesise(const std::string& file, double seconds, const std::string& wave, const std::string& effects) {
  return RunSox(
      file, fmt::format("-c 1 -r {} -n", kSampleRate * kOversampling), {},
      fmt::format("synth {0:.4f} {1} {2} {3} {4} trim 0 {0:.4f}", seconds, wave, kHeadroom, effects, kSoften));
}

Samples ApplyEffects(const std::string& file, const Samples& samples, const std::string& effects) {
  return RunSox(file, RawStream(), samples, fmt::format("{} {}", kHeadroom, effects));
}

}  // namespace pack
