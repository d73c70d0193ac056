/*
 * Shows draw lists in an SDL window, and puts failures into a message box. For each frame, Present
 * applies the application's wishes, drops copies of unloaded textures, clears, and hands the
 * batches one by one to State::Draw. That brings the texture copy up to date, turns quads into
 * pixel vertices and sends them to SDL as one piece of geometry. State holds the SDL objects and
 * the buffers that batches share. The message box works without a window, and its text is wrapped
 * by BreakLines.
 */
#include "platform/display/window_display.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/draw/draw_list.h"
#include "engine/loop/application.h"
#include "platform/display/pixel_grid.h"
#include "platform/display/texture_cache.h"

namespace platform {
namespace {

constexpr const char* kTitle = "Talvik";
// The box does not break its lines itself, and grows with the longest. Its font has about 7 pixels to a character, so
// at this many its lines fit even the smallest window.
constexpr std::size_t kBoxColumns = 64;

using TextureHandle = engine::Owned<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] void ThrowNoWindow(std::string_view reason) {
  throw engine::DisplayError(fmt::format("cannot open a window: {}", reason));
}

// SDL's video subsystem, on a display that someone can see.
class Video {
 public:
  Video() {
    // Left to itself, SDL falls back on drivers that show nothing. The environment can still ask for any of them.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // By default SDL asks an X11 compositor to step aside for its window; with "0" the compositor
    // keeps running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoWindow(fmt::format("no display ({})", SDL_GetError()));
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so textures go
// before their renderer, the renderer before its window, and the video subsystem last.
struct WindowDisplay::State {
  void FollowWishes();
  void Upload(const engine::Texture& texture, const engine::PixelRect& area, engine::ByteView pixels,
              TextureHandle& copy) const;
  void Draw(const engine::Batch& batch, const PixelGrid& grid);
  void Add(const engine::Quad& quad, const PixelGrid& grid);
  void AddInPieces(const engine::Quad& quad, const PixelGrid& grid);

  Video video;
  engine::Owned<SDL_Window, SDL_DestroyWindow> window;
  engine::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  TextureCache<TextureHandle> textures;
  bool isSoftware = false;  // With no graphics driver, SDL draws by itself.
  // Starts true because the renderer is created with vertical sync. FollowWishes compares against
  // it and calls SDL only on a difference.
  bool verticalSync = true;

  // Cleared for each batch but kept between them, so that its memory is reused.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // The same for every batch, and as many as the largest has needed.
};

WindowDisplay::WindowDisplay() : _state(std::make_unique<State>()) {
  _state->window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        engine::Screen::kDesignWidth, engine::Screen::kDesignHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_state->window) ThrowNoWindow(SDL_GetError());
  _state->renderer.reset(SDL_CreateRenderer(_state->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!_state->renderer) ThrowNoWindow(SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_state->renderer.get(), &info);
  _state->isSoftware = info.flags & SDL_RENDERER_SOFTWARE;
  SDL_SetWindowMinimumSize(_state->window.get(), kSmallestWidth, kSmallestHeight);
  // This holds for batches without a texture. Those with one follow the blend mode that Upload
  // sets on the copy.
  SDL_SetRenderDrawBlendMode(_state->renderer.get(), SDL_BLENDMODE_BLEND);
  // Uses the renderer's pixels and not the window's size, as on a high-density display there can
  // be more of them than were asked for.
  engine::Screen::Fit(PixelSize());
}

WindowDisplay::~WindowDisplay() = default;

engine::Vec2 WindowDisplay::PixelSize() const {
  glm::ivec2 size{0, 0};
  SDL_GetRendererOutputSize(_state->renderer.get(), &size.x, &size.y);
  return size;
}

void WindowDisplay::Present(const engine::DrawList& list) {
  _state->FollowWishes();
  // Done before any drawing, so that the copy of a texture that has gone is released even if
  // nothing new is drawn.
  _state->textures.DropUnloaded();

  SDL_Renderer* renderer = _state->renderer.get();
  const auto background = engine::PackedColor::From(list.background);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  // The size is asked for anew in each frame, so a resized window is drawn to its new measure at
  // once.
  const PixelGrid grid{PixelSize()};
  for (const engine::Batch& batch : list.Batches()) _state->Draw(batch, grid);
  SDL_RenderPresent(renderer);
}

int WindowDisplay::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_state->window.get()), &mode);
  // The mode stays zeroed when SDL cannot tell it, and SDL also reports 0 for an unknown rate.
  // Both give the usual rate, so the result is not zero for want of an answer.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool WindowDisplay::WaitsForRefresh() const {
  // Asked anew each time, because SDL_RenderSetVSync changes the flags. A minimized or hidden
  // window is ruled out too, as presenting to it does not wait for the screen.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_state->renderer.get(), &info);
  const bool isShown = !(SDL_GetWindowFlags(_state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  return _state->verticalSync && isShown && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void WindowDisplay::State::FollowWishes() {
  const engine::Application& app = engine::App();
  // The exchange stores the new wish and returns the old one, so the renderer is touched only when
  // the wish has changed.
  if (std::exchange(verticalSync, app.verticalSync) != app.verticalSync) {
    SDL_RenderSetVSync(renderer.get(), verticalSync);
  }
  app.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowDisplay::State::Upload(const engine::Texture& texture, const engine::PixelRect& area,
                                  engine::ByteView pixels, TextureHandle& copy) const {
  const SDL_Rect piece{area.x, area.y, area.width, area.height};
  // The first piece creates the copy at the full size of the texture. Later pieces only overwrite
  // their own area.
  if (!copy) {
    copy.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                 texture.Height()));
  }
  // The pitch is that of the piece and not of the texture, so the rows of `pixels` must follow
  // each other without gaps.
  if (!copy || SDL_UpdateTexture(copy.get(), &piece, pixels.data(), area.width * engine::kBytesPerPixel) != 0) {
    throw engine::DisplayError(fmt::format("cannot show the texture \"{}\": {}", texture.Name(), SDL_GetError()));
  }
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
}

void WindowDisplay::State::Draw(const engine::Batch& batch, const PixelGrid& grid) {
  // The grid clamps the clip to the picture, so a batch wholly outside it ends up with an empty
  // rectangle and is left out before its texture is uploaded.
  const auto [begin, end] = grid.ToPixels(batch.clip);
  const SDL_Rect clip{begin.x, begin.y, end.x - begin.x, end.y - begin.y};
  if (batch.quads.empty() || SDL_RectEmpty(&clip)) return;

  SDL_Texture* copy = nullptr;
  if (const engine::Texture* texture = batch.texture.get()) {
    const auto upload = [&](TextureHandle& handle, const engine::PixelRect& area, engine::ByteView pixels) {
      Upload(*texture, area, pixels, handle);
    };
    copy = textures.Get(*texture, upload).get();
    // The copy is still null if it could not be created. Passing null on to SDL would draw the
    // quads in plain colour, so the batch is left out.
    if (!copy) return;
  }

  vertices.clear();
  for (const engine::Quad& quad : batch.quads) isSoftware ? AddInPieces(quad, grid) : Add(quad, grid);
  // Counted from the vertices and not from the batch, since AddInPieces can make many quads out of
  // one.
  const std::size_t indexCount = vertices.size() / engine::Quad().size() * engine::kQuadTriangles.size();
  // The list only grows. The quad at position 2 starts at vertex 2 * 4 = 8, whatever the batch, so
  // indices made earlier stay right. A smaller batch uses the front part, which is why indexCount
  // and not the size of the list goes to SDL.
  while (indices.size() < indexCount) {
    const auto firstVertex = static_cast<int>(indices.size() / engine::kQuadTriangles.size() * engine::Quad().size());
    for (const int corner : engine::kQuadTriangles) indices.push_back(firstVertex + corner);
  }
  SDL_RenderSetClipRect(renderer.get(), &clip);
  SDL_RenderGeometry(renderer.get(), copy, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indexCount));
}

void WindowDisplay::State::Add(const engine::Quad& quad, const PixelGrid& grid) {
  // The four corners go in together and in their order, because the shared index list counts on
  // each quad filling the next four vertices.
  for (const auto& [position, uv, color] : quad) {
    const engine::Vec2 pixel = grid.ToPixels(position);
    const engine::Vec2 texel = glm::clamp(uv, 0.f, 1.f);  // SDL refuses a whole batch over one rounding error.
    vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}});
  }
}

// SDL's own rasteriser takes a large triangle from the wrong part of its texture, which tears a backdrop in two.
void WindowDisplay::State::AddInPieces(const engine::Quad& quad, const PixelGrid& grid) {
  constexpr float kLongestSidePixels = 256;
  constexpr float kMostPiecesPerSide = 32;
  // A side of 600 pixels gives ceil(600 / 256) = 3 pieces. Above 32 * 256 = 8192 pixels the cap
  // holds and the pieces get longer instead. A side of no length gives 0, and then the loops below
  // add nothing and never divide by it.
  const auto piecesTowards = [&](const engine::Vertex& corner) {
    const float pixels = glm::distance(grid.ToPixels(quad[0].position), grid.ToPixels(corner.position));
    return std::min(kMostPiecesPerSide, std::ceil(pixels / kLongestSidePixels));
  };
  // Corners run around the quad, so 0 to 1 is the direction of the columns and 0 to 3 that of the
  // rows.
  const engine::Vec2 pieces(piecesTowards(quad[1]), piecesTowards(quad[3]));
  // Blends along the top and bottom edges and then between them. With 3 columns, column 1 lies at
  // a third of the way. Neighbouring pieces work out a shared corner from the same numbers, so no
  // gap opens between them.
  const auto vertexAt = [&](float column, float row) {
    const engine::Vec2 share = engine::Vec2(column, row) / pieces;
    const auto blend = [&](engine::Vec2 engine::Vertex::*field) {
      return glm::mix(glm::mix(quad[0].*field, quad[1].*field, share.x),
                      glm::mix(quad[3].*field, quad[2].*field, share.x), share.y);
    };
    return engine::Vertex{blend(&engine::Vertex::position), blend(&engine::Vertex::uv), quad[0].color};
  };
  for (float y = 0; y < pieces.y; ++y) {
    for (float x = 0; x < pieces.x; ++x) {
      Add({vertexAt(x, y), vertexAt(x + 1, y), vertexAt(x + 1, y + 1), vertexAt(x, y + 1)}, grid);
    }
  }
}

void ShowFailure(const std::string& text) {
  // Where no display is named there is nothing to show a box on, and SDL would still start helper programs.
  const auto isNamed = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as not named.
    return value && *value;
  };
  if (!isNamed("DISPLAY") && !isNamed("WAYLAND_DISPLAY")) return;
  // The box has no parent window and SDL allows this call before it is initialised, so it also
  // works when the window could not be opened.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, BreakLines(text, kBoxColumns).c_str(), nullptr);
}

// Walks the text once and remembers where the current line could be broken. With 5 columns, "ab
// cdef" is full at the "e"; the line ends at the space, "cd" moves down, and the result is "ab"
// and "cdef".
std::string BreakLines(std::string_view text, std::size_t columns) {
  constexpr std::size_t kNone = std::string_view::npos;
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Counting first bytes
  // counts characters, so a two-byte letter takes one column.
  const auto isFirstByte = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
  std::string lines;
  std::size_t lineStart = 0;
  std::size_t characters = 0;  // On the line so far.
  std::size_t lastSpace = kNone;
  std::size_t afterLastSlash = kNone;
  // The text between `end` and `nextStart` is dropped: one space or line break, or nothing when
  // both are equal.
  const auto endLine = [&](std::size_t end, std::size_t nextStart) {
    while (end > lineStart && text[end - 1] == ' ') --end;
    lines.append(text.substr(lineStart, end - lineStart)).push_back('\n');
    lineStart = nextStart;
    lastSpace = afterLastSlash = kNone;
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!isFirstByte(text[at])) continue;
    // A space right after a full line ends it there. Without this case the line would be broken at
    // an earlier space, although it fits.
    if (text[at] == '\n' || (characters == columns && text[at] == ' ')) {
      endLine(at, at + 1);
      characters = 0;
      continue;
    }
    if (characters == columns) {
      if (lastSpace != kNone) {
        endLine(lastSpace, lastSpace + 1);
      } else {
        // The slash stays on the upper line and nothing is dropped. With no slash either, the
        // break falls at `at`, which is the first byte of a character, so none is split.
        const std::size_t end = afterLastSlash != kNone ? afterLastSlash : at;
        endLine(end, end);
      }
      // What stood after the break is already on the new line and has to be counted, two for the
      // "cd" in the example above. The current character is added below.
      characters = std::ranges::count_if(text.substr(lineStart, at - lineStart), isFirstByte);
    }
    ++characters;
    if (text[at] == ' ') lastSpace = at;
    if (text[at] == '/') afterLastSlash = at + 1;
  }
  // The last line gets no line break, so an empty text stays empty.
  return lines.append(text.substr(lineStart));
}

}  // namespace platform
